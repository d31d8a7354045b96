#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/fsm/FsmState.h"

namespace rt {

/// A state machine whose states are told apart by their classes. `FsmComponent` creates, updates and destroys it.
class FsmBase {
public:
    FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;
    virtual ~FsmBase() = default;

    void AddState(std::unique_ptr<FsmStateBase> state);

    /// Enters the given state, leaving the current one if there is one. A destroyed machine stays where it is.
    void ChangeState(std::type_index state);
    template <class TState>
    void ChangeState() {
        ChangeState(typeid(TState));
    }
    template <class TState>
    void Start() {
        ChangeState<TState>();
    }

    void Update(float elapseSeconds, float realElapseSeconds);
    /// Leaves the current state and tells every state. The states stay in memory, so one of them may be the caller.
    void Shutdown();

    bool IsRunning() const { return _current != nullptr; }
    bool IsDestroyed() const { return _destroyed; }
    FsmStateBase* CurrentState() const { return _current; }
    /// The class name of the current state; empty when there is none.
    std::string CurrentStateName() const;
    /// Scaled seconds since the current state was entered.
    float CurrentStateTime() const { return _currentStateTime; }

    /// Named values that the states hand to each other.
    void SetData(const std::string& name, std::any value) { _data[name] = std::move(value); }
    /// Null when nothing of that type is stored under the name.
    template <class T>
    const T* GetData(const std::string& name) const {
        const auto found = _data.find(name);
        return found == _data.end() ? nullptr : std::any_cast<T>(&found->second);
    }

private:
    std::vector<std::unique_ptr<FsmStateBase>> _states;
    std::map<std::string, std::any> _data;
    FsmStateBase* _current = nullptr;
    float _currentStateTime = 0;
    bool _destroyed = false;
};

/// A state machine that works for one owner, who must destroy it before dying.
template <class TOwner>
class Fsm : public FsmBase {
public:
    explicit Fsm(TOwner& owner) : _owner(owner) {}

    TOwner& Owner() const { return _owner; }

private:
    TOwner& _owner;
};

template <class TOwner>
class FsmState : public FsmStateBase {
protected:
    TOwner& Owner() const { return static_cast<Fsm<TOwner>&>(Machine()).Owner(); }
};

}  // namespace rt
