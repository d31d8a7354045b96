#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace rt {

struct RoutineTask;

/// What a routine waits for; made by the functions below it.
struct Yield {
    enum class Until { Time, RealTime, NextFrame, EndOfFrame, FixedStep };

    Until Kind = Until::NextFrame;
    float Seconds = 0;
};

/// Scaled seconds, and always at least a frame.
inline Yield Wait(float seconds) { return {Yield::Until::Time, seconds}; }
inline Yield WaitUnscaled(float seconds) { return {Yield::Until::RealTime, seconds}; }
inline Yield NextFrame() { return {Yield::Until::NextFrame}; }
/// After drawing: of this frame, or of the next when it is asked for there.
inline Yield EndOfFrame() { return {Yield::Until::EndOfFrame}; }
/// After the next fixed step's simulation.
inline Yield FixedStep() { return {Yield::Until::FixedStep}; }

/// A coroutine that a component runs over many frames. It may `co_await` a `Yield` or another routine. It does nothing
/// until it is started or awaited. Take its parameters by value: it outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    struct promise_type {
        RoutineTask* Task = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();

        /// Goes on with another coroutine.
        struct Switch : std::suspend_always {
            std::coroutine_handle<> Next;
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return Next; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Switch final_suspend() noexcept { return {{}, Caller}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Yield yield);
        Switch await_transform(Routine&& inner);
    };

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A started routine or a delayed call. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait. Harmless when it has ended or never began.
    void Stop() const;

private:
    friend class Scheduler;

    std::weak_ptr<RoutineTask> _task;
};

}  // namespace rt
