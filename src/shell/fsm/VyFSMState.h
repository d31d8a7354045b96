#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Signal.h"

namespace rt {

template <class TOwner, class TKey>
class VyFSM;

/// Handles one numbered event of a `VyFSM`; it gets the data that the event was fired with.
using VyMEventHandler = std::function<void(const std::any& data)>;

/// The part of a `VyFSMState` that is the same for every owner and key: its hooks, handlers and times.
class VyFSMStateBase {
public:
    VyFSMStateBase() = default;
    explicit VyFSMStateBase(bool isGolbalState) : IsGolbalState(isGolbalState) {}
    virtual ~VyFSMStateBase() = default;

    /// Whole seconds of wall time: since entering while the state is current, else the length of its last stay.
    /// A stay of under a second counts as still going on.
    std::int64_t GetStateDuration() const;

    std::chrono::system_clock::time_point EnterTime;
    std::chrono::system_clock::time_point ExitTime;
    /// Marks a state meant for a machine's global states; the machine itself does not look at it.
    bool IsGolbalState = false;

protected:
    /// Once, when the state is added to its machine.
    virtual void OnInit() {}
    virtual void OnEnter() {}
    /// Every frame while current; `dt` is in scaled seconds.
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnExit(bool /*isShutdown*/) {}
    /// For every state of a machine that shuts down.
    virtual void OnDestroy() {}

    /// The handler hears the event whenever this state is the current one, for as long as the result is kept.
    [[nodiscard]] Subscription SubscribeEvent(int eventId, VyMEventHandler handler);
    static void UnsubscribeEvent(Subscription& handler) { handler.Reset(); }
    void UnsubscribeAllEvent();

private:
    template <class TOwner, class TKey>
    friend class VyFSM;

    void Enter();
    void Exit(bool isShutdown);
    void Destroy();
    void OnEvent(int eventId, const std::any& data);

    std::map<int, Signal<const std::any&>> _fSMEventHandlers;
};

/// A state of a `VyFSM`. The machine keeps the times itself, so overrides need not call their base.
template <class TOwner, class TKey>
class VyFSMState : public VyFSMStateBase {
public:
    using VyFSMStateBase::VyFSMStateBase;

protected:
    VyFSM<TOwner, TKey>& Machine() const { return *_cachedFsm; }
    TOwner& Owner() const { return _cachedFsm->Owner(); }
    void ChangeState(TKey stateKey) { _cachedFsm->ChangeState(stateKey); }

private:
    friend class VyFSM<TOwner, TKey>;

    VyFSM<TOwner, TKey>* _cachedFsm = nullptr;
};

}  // namespace rt
