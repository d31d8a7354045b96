#pragma once

#include <typeindex>

namespace rt {

class FsmBase;

/// A state of an `FsmBase`, which knows its states by their classes. Derive from `FsmState<TOwner>`.
class FsmStateBase {
public:
    virtual ~FsmStateBase() = default;

protected:
    /// Once, when the state joins its machine.
    virtual void OnInit() {}
    virtual void OnEnter() {}
    /// Every frame while current, with the frame's scaled and unscaled seconds.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    /// `isShutdown` is set when the machine is being destroyed.
    virtual void OnLeave(bool /*isShutdown*/) {}
    virtual void OnDestroy() {}

    FsmBase& Machine() const { return *_machine; }

    /// Leaves the current state and enters the given one before returning; allowed inside `OnEnter`.
    template <class TState>
    void ChangeState() {
        ChangeState(typeid(TState));
    }
    void ChangeState(std::type_index state);

private:
    friend class FsmBase;

    FsmBase* _machine = nullptr;
};

}  // namespace rt
