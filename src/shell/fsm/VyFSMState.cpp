/*
 * Stamps a state's entry and exit times around its hooks, and passes numbered events to the
 * handlers subscribed for them.
 */
#include "shell/fsm/VyFSMState.h"

#include "engine/core/runtime/Time.h"

namespace rt {

std::int64_t VyFSMStateBase::GetStateDuration() const {
    const auto secondsUntil = [this](auto end) { return std::chrono::duration_cast<std::chrono::seconds>(end - EnterTime).count(); };
    // Enter makes both times equal, so a running stay yields 0 and the clock is read instead;
    // entered at 10 s and left at 17 s, it stays 7.
    const std::int64_t stay = secondsUntil(ExitTime);
    return stay > 0 ? stay : secondsUntil(Time::UtcNow());
}

Subscription VyFSMStateBase::SubscribeEvent(int eventId, VyMEventHandler handler) {
    return _fSMEventHandlers[eventId].Subscribe(std::move(handler));
}

void VyFSMStateBase::UnsubscribeAllEvent() {
    for (auto& [eventId, signal] : _fSMEventHandlers) signal.Clear();
}

void VyFSMStateBase::Enter() {
    EnterTime = ExitTime = Time::UtcNow();
    OnEnter();
}

void VyFSMStateBase::Exit(bool isShutdown) {
    ExitTime = Time::UtcNow();
    OnExit(isShutdown);
}

void VyFSMStateBase::Destroy() {
    // Clearing comes last, so handlers subscribed inside OnDestroy go too.
    OnDestroy();
    UnsubscribeAllEvent();
}

void VyFSMStateBase::OnEvent(int eventId, const std::any& data) {
    if (const auto found = _fSMEventHandlers.find(eventId); found != _fSMEventHandlers.end()) found->second.Emit(data);
}

}  // namespace rt
