#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/fsm/Fsm.h"

namespace rt {

/// Runs the game's state machines, at most one for each class of owner.
class FsmComponent : public FrameworkComponent {
public:
    /// A machine with one state of each given class, waiting for `Start`. It replaces the owner class's previous one.
    template <class... TStates, class TOwner>
    std::shared_ptr<Fsm<TOwner>> CreateFsm(TOwner& owner) {
        return CreateFsm(owner, MakeStates<TOwner, TStates...>());
    }
    template <class TOwner>
    std::shared_ptr<Fsm<TOwner>> CreateFsm(TOwner& owner, std::vector<std::unique_ptr<FsmState<TOwner>>> states) {
        auto machine = std::make_shared<Fsm<TOwner>>(owner);
        Add(typeid(TOwner), machine);
        for (auto& state : states) machine->AddState(std::move(state));
        return machine;
    }

    template <class TOwner, class... TStates>
    static std::vector<std::unique_ptr<FsmState<TOwner>>> MakeStates() {
        std::vector<std::unique_ptr<FsmState<TOwner>>> states;
        (states.push_back(std::make_unique<TStates>()), ...);
        return states;
    }

    /// Runs the current state's leave, also when called from inside that state. False when there is no such machine.
    template <class TOwner>
    bool DestroyFsm() {
        return Remove(typeid(TOwner));
    }

private:
    struct Entry {
        std::type_index OwnerType;
        std::shared_ptr<FsmBase> Machine;
    };

    void OnUpdate() override;
    void Add(std::type_index ownerType, std::shared_ptr<FsmBase> machine);
    bool Remove(std::type_index ownerType);

    std::vector<Entry> _machines;
    /// Destroyed machines wait here for the next frame, because their states may still be on the call stack.
    std::vector<std::shared_ptr<FsmBase>> _destroyed;
};

}  // namespace rt
