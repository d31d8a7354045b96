#pragma once

#include <functional>

#include "engine/scene/Routine.h"
#include "shell/util/SceneSingleton.h"

namespace rt::VyRace {

/// Runs actions later, for callers that are not components. An action may outlive whoever asked for it: capture handles.
class IEnumeratorHelper : public SceneSingleton<IEnumeratorHelper> {
public:
    /// Runs the action after that many seconds of scaled time.
    RoutineHandle DelayCallback(float seconds, std::function<void()> action) { return StartRoutine(Delay(seconds, std::move(action))); }
    void Stop(RoutineHandle handle) { handle.Stop(); }

    /// The routine behind `DelayCallback`, not yet started.
    static Routine Delay(float seconds, std::function<void()> action) {
        co_await Wait(seconds);
        if (action) action();
    }
};

}  // namespace rt::VyRace
