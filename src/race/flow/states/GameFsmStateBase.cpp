/*
 * Opens and closes forms for the flow's states and ends their subscriptions at exit.
 */
#include "race/flow/states/GameFsmStateBase.h"

#include "framework/ui/UIComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {

std::optional<int> GameFsmStateBase::OpenForm(UIFormId form, std::any userData) {
    return UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, form, std::move(userData));
}

void GameFsmStateBase::CloseForm(std::optional<int> serialId) {
    if (serialId) GameLuncherEntry::UI->CloseUIForm(*serialId);
}

void GameFsmStateBase::OnExit(bool) {
    // Cleared before OnLeave, so events caused by its work no longer reach this state.
    _subscriptions.clear();
    OnLeave();
}

}  // namespace rt::VyRace
