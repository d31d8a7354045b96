#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace rt {

class Component;

/// Runs the world's routines and delayed calls, in the order they were started.
class Scheduler {
public:
    enum class Phase { FixedStep, Update, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    RoutineHandle CallLater(Component& owner, float seconds, std::function<void()> action);
    /// Delayed calls go on.
    void StopRoutinesOf(const Component& owner);

    void Run(Phase phase);
    void Clear() { _tasks.clear(); }

private:
    RoutineHandle Launch(Component& owner, Routine routine, bool isDelayedCall);

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

}  // namespace rt
