/*
 * Runs coroutines piece by piece as the frame passes through its phases. Launch puts a routine
 * into a RoutineTask and runs it at once up to its first wait. Awaiting a Yield notes in the task
 * which coroutine waits and for what, and Run resumes the tasks whose wait is over. Stopping only
 * sets Ended; the next Run drops the task from the list.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/runtime/Time.h"
#include "engine/scene/Component.h"

namespace rt {

struct RoutineTask {
    Routine Root;
    Handle<Component> Owner;
    bool IsDelayedCall = false;
    bool Ended = false;

    std::coroutine_handle<> Waiting{};  ///< the innermost routine
    Yield::Until Kind{};
    double DueTime = 0;
    std::int64_t SinceFrame = 0;

    bool IsLive() const { return !Ended && Owner; }

    bool IsDue(Scheduler::Phase phase) const {
        using enum Scheduler::Phase;
        if (Kind == Yield::Until::FixedStep) return phase == FixedStep;
        if (Kind == Yield::Until::EndOfFrame) return phase == EndOfFrame;
        if (phase != Update || SinceFrame == Time::Frame()) return false;
        return Kind == Yield::Until::NextFrame || (Kind == Yield::Until::Time ? Time::Now() : Time::RealNow()) >= DueTime;
    }

    /// It has ended unless it asks for another wait.
    void Resume() {
        // Waiting is emptied first, so a handle found there afterwards comes from a new wait. Null
        // means that the root ran to its end.
        std::exchange(Waiting, nullptr).resume();
        Ended = Ended || !Waiting;
    }
};

namespace {

/// Seconds of slack, so that a wait of a whole number of frames does not take one more for rounding.
constexpr double DueTolerance = 1e-5;

Routine Delayed(float seconds, std::function<void()> action) {
    co_await Wait(seconds);
    if (action) action();
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Yield yield) {
    Task->Waiting = Frame::from_promise(*this);
    Task->Kind = yield.Kind;
    // With the clock at 2.0, a wait of 0.5 is due from 2.49999. A wait of 0 is due already, and
    // only SinceFrame holds it back until the next frame.
    Task->DueTime = (yield.Kind == Yield::Until::Time ? Time::Now() : Time::RealNow()) + yield.Seconds - DueTolerance;
    Task->SinceFrame = Time::Frame();
    return {};
}

Routine::promise_type::Switch Routine::promise_type::await_transform(Routine&& inner) {
    // The inner coroutine records its waits in the same task. When it ends, its final_suspend
    // switches to Caller, so the outer one goes on within the same Resume.
    inner._frame.promise().Task = Task;
    inner._frame.promise().Caller = Frame::from_promise(*this);
    return {{}, inner._frame};
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsLive();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock()) task->Ended = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) { return Launch(owner, std::move(routine), false); }

RoutineHandle Scheduler::CallLater(Component& owner, float seconds, std::function<void()> action) {
    return Launch(owner, Delayed(seconds, std::move(action)), true);
}

RoutineHandle Scheduler::Launch(Component& owner, Routine routine, bool isDelayedCall) {
    const auto task = std::make_shared<RoutineTask>(RoutineTask{std::move(routine), &owner, isDelayedCall});
    // A raw pointer, because the task owns the frame; a shared one would keep both alive for ever.
    task->Root._frame.promise().Task = task.get();
    task->Waiting = task->Root._frame;
    _tasks.push_back(task);
    task->Resume();
    RoutineHandle handle;
    handle._task = task;
    return handle;
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    for (const auto& task : _tasks) {
        if (task->Owner == &owner && !task->IsDelayedCall) task->Ended = true;
    }
}

void Scheduler::Run(Phase phase) {
    // Runs over a copy, since a resumed routine may start others and grow _tasks. A task is
    // resumed at most once per pass, so an EndOfFrame wait asked for here lasts until the next
    // frame.
    for (const auto& task : std::vector(_tasks)) {
        if (task->IsLive() && task->IsDue(phase)) task->Resume();
    }
    std::erase_if(_tasks, [](const auto& task) { return !task->IsLive(); });
}

}  // namespace rt
