/*
 * Takes a component through its life and passes its routines and destruction on to the current
 * world. `Create` must succeed before `UpdateLiveness` has any effect; from then on changes of
 * switch, node activity or ending become alternating `OnEnable` and `OnDisable` calls.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace rt {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateLiveness();
}

void Component::Destroy() { World::Current()._doomedComponents.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActive()) return {};
    _hasRoutines = true;
    return World::Current()._scheduler.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) World::Current()._scheduler.StopRoutinesOf(*this);
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> action) {
    return World::Current()._scheduler.CallLater(*this, seconds, std::move(action));
}

void Component::Create() {
    if (_created || _ended || !_node->IsActive()) return;
    // Set before the hook, so that a nested call from `OnCreate` does not create it twice.
    _created = true;
    World::Current().Enlist(*this);
    OnCreate();
}

void Component::UpdateLiveness() {
    if (!_created) return;
    if (!_node->IsActive()) StopAllRoutines();
    const bool live = _enabled && !_ended && _node->IsActive();
    // The new state is stored before the hook runs, so calls back into here compare against it.
    if (std::exchange(_live, live) == live) return;
    if (live) {
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace rt
