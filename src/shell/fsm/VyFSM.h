#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/text/EnumName.h"
#include "shell/fsm/VyFSMState.h"

namespace rt {

/// A state machine that its owner drives by hand, with states keyed by an enumeration and numbered events that only the
/// current state hears. Its states live as long as it does, so one of them may shut it down; none may destroy it.
///
/// Beside its states a machine has room for global states and a current global one. No machine of the game has any: the
/// machine neither adds nor runs them, and only empties that map when it shuts down.
template <class TOwner, class TKey>
class VyFSM {
public:
    using State = VyFSMState<TOwner, TKey>;

    explicit VyFSM(TOwner& owner) : _owner(owner) {}
    VyFSM(const VyFSM&) = delete;
    VyFSM& operator=(const VyFSM&) = delete;
    virtual ~VyFSM() = default;

    template <class TState>
    void AddState(TKey stateKey) {
        AddState(stateKey, std::make_unique<TState>());
    }
    void AddState(TKey stateKey, std::unique_ptr<State> state) {
        if (_states.contains(stateKey)) return Log::Warning("State <color=#F8F868>{0}</color> is already exist!!", EnumName(stateKey));
        state->_cachedFsm = this;
        Hooks(*state).OnInit();
        _states.emplace(stateKey, std::move(state));
    }

    void LaunchWithState(TKey stateKey) { ChangeState(stateKey); }

    /// Exits the current state and enters the given one, which may be the same, before returning.
    void ChangeState(TKey stateKey) {
        State* next = GetState(stateKey);
        if (!next) return Log::Warning("State <color=#F8F868>{0}</color> Not Exist!!", EnumName(stateKey));
        if (_current) Hooks(*_current).Exit(false);
        if (_shutDown) return;
        _last = std::exchange(_current, next);
        _currentKey = stateKey;
        Hooks(*next).Enter();
    }

    void Update(float dt) {
        if (_current && !_shutDown) Hooks(*_current).OnUpdate(dt);
    }

    /// The current state's handlers for the id run before this returns.
    void FireEvent(int eventId, const std::any& data = {}) {
        if (_current) Hooks(*_current).OnEvent(eventId, data);
    }

    /// Exits the current state and ends the machine for good.
    void Shutdown() {
        if (std::exchange(_shutDown, true)) return;
        if (_current) Hooks(*_current).Exit(true);
        for (auto& [key, state] : _states) Hooks(*state).Destroy();
        _globalStates.clear();
        _data.clear();
    }

    /// Named values that the states hand to each other.
    void SetData(const std::string& key, std::any value) { _data[key] = std::move(value); }
    /// Null when nothing of that type is stored under the key.
    template <class T>
    const T* GetData(const std::string& key) const {
        const auto found = _data.find(key);
        return found == _data.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    /// Null for an unknown key, and for every key after `Shutdown`.
    State* GetState(TKey stateKey) const {
        const auto found = _states.find(stateKey);
        return _shutDown || found == _states.end() ? nullptr : found->second.get();
    }
    bool IsContainState(TKey stateKey) const { return GetState(stateKey) != nullptr; }

    TOwner& Owner() const { return _owner; }
    const std::map<TKey, std::unique_ptr<State>>& States() const { return _states; }
    State* CurrentState() const { return _current; }
    State* LastState() const { return _last; }
    TKey CurrentStateKey() const { return _currentKey; }
    const std::map<TKey, std::unique_ptr<State>>& GlobalStates() const { return _globalStates; }
    State* CurrentGlobalState() const { return _currentGlobal; }
    void SetCurrentGlobalState(State* state) { _currentGlobal = state; }

private:
    static VyFSMStateBase& Hooks(State& state) { return state; }

    TOwner& _owner;
    std::map<TKey, std::unique_ptr<State>> _states;
    std::map<TKey, std::unique_ptr<State>> _globalStates;
    std::map<std::string, std::any> _data;
    State* _current = nullptr;
    State* _last = nullptr;
    State* _currentGlobal = nullptr;
    TKey _currentKey{};
    bool _shutDown = false;
};

}  // namespace rt
