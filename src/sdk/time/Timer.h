#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "sdk/time/TimerAction.h"

namespace rt {

/// The services' own scheduler: callbacks in game time, run in one pass a frame by a node that outlives the scenes.
/// Callbacks may add and clear tasks, their own included. Main thread only.
class Timer final : public Component {
public:
    struct TimerTask {
        int tag = 0;
        float life = 0;             ///< seconds between runs
        double expirationTime = 0;  ///< game time of the next run
        std::int64_t count = 0;     ///< runs left; 0 or less never ends
        TimerAction func;

        void Reset();
    };

    static constexpr int Forever = 0;

    /// Returns the task's tag. An immediate first run counts as one of the `times`.
    static int SetInterval(float interval, TimerAction func, bool immediate, int times);
    static int SetTimeout(float delay, TimerAction func);
    /// Runs it once in the next pass, however often it is asked for until then.
    static void CallerLate(const TimerAction& func);

    static std::optional<TimerTask> GetTimer(int tag);
    static std::optional<TimerTask> GetTimer(const TimerAction& func);

    static void ClearTimer(int tag);
    static void ClearTimer(const TimerAction& func);
    /// Clears the methods of every component of the target's type.
    static void ClearTimer(const Component& target);
    static void ClearTimers();

private:
    void OnUpdate() override;
    void OnDestroy() override;
};

}  // namespace rt
