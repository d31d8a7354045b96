/*
 * Updates each owner class's machine once a frame and keeps removed ones alive until the next
 * update.
 */
#include "framework/fsm/FsmComponent.h"

#include <algorithm>

#include "engine/core/runtime/Time.h"

namespace rt {

void FsmComponent::OnUpdate() {
    _destroyed.clear();
    // The loop walks a copy because a state may create or destroy machines, which changes
    // _machines. One removed midway has no current state, so its Update does nothing.
    for (const Entry& entry : std::vector(_machines)) entry.Machine->Update(Time::Delta(), Time::UnscaledDelta());
}

void FsmComponent::Add(std::type_index ownerType, std::shared_ptr<FsmBase> machine) {
    Remove(ownerType);
    _machines.push_back({ownerType, std::move(machine)});
}

bool FsmComponent::Remove(std::type_index ownerType) {
    const auto found = std::ranges::find(_machines, ownerType, &Entry::OwnerType);
    if (found == _machines.end()) return false;
    const std::shared_ptr<FsmBase> machine = found->Machine;
    _machines.erase(found);
    _destroyed.push_back(machine);
    machine->Shutdown();
    return true;
}

}  // namespace rt
