/*
 * Connects a kind of play to the outcome of showing entities: loading subscribes to success and
 * failure and routes both to virtual handlers, until OnShutdown drops the subscriptions.
 */
#include "race/flow/GameBase.h"

#include "engine/core/Log.h"
#include "framework/event/EventComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

// An override has to call this one, or neither handler is reached.
void GameBase::OnLoad() {
    EventComponent& events = *GameLuncherEntry::Event;
    _subscriptions.push_back(events.Subscribe<ShowEntitySuccessEventArgs>([this](const auto& event) { OnShowEntitySuccess(event); }));
    _subscriptions.push_back(events.Subscribe<ShowEntityFailureEventArgs>([this](const auto& event) { OnShowEntityFailure(event); }));
}

void GameBase::OnShowEntityFailure(const ShowEntityFailureEventArgs& event) {
    Log::Warning("Show entity failure with error message '{0}'.", event.ErrorMessage);
}

}  // namespace rt::VyRace
