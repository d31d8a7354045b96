#pragma once

#include <optional>
#include <vector>

#include "framework/event/EventComponent.h"
#include "race/flow/GameProgressMgr.h"
#include "shell/ui/UIFormId.h"

namespace rt::VyRace {

/// Base of the level flow's states: what a state listens to from its entry, it stops hearing at its exit.
class GameFsmStateBase : public VyFSMState<GameProgressMgr, GameFsmState> {
protected:
    void Keep(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    /// To a game event.
    template <class TEvent>
    void Listen(std::function<void(const TEvent&)> handler) {
        Keep(FrameworkComponent::Require<EventComponent>().Subscribe<TEvent>(std::move(handler)));
    }
    /// To an event of the flow itself.
    void Listen(int eventId, std::function<void()> handler) {
        Keep(SubscribeEvent(eventId, [handler = std::move(handler)](const std::any&) { handler(); }));
    }

    static std::optional<int> OpenForm(UIFormId form, std::any userData = {});
    /// Also when it is still loading; nothing for a form that was never opened.
    static void CloseForm(std::optional<int> serialId);

    /// The state's own work at its exit.
    virtual void OnLeave() {}

private:
    void OnExit(bool isShutdown) final;

    std::vector<Subscription> _subscriptions;
};

}  // namespace rt::VyRace
