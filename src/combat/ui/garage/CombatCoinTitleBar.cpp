/*
 * Writes the player's gold count into a text when enabled, and again on each gold change until it
 * is disabled.
 */
#include "combat/ui/garage/CombatCoinTitleBar.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/text/Text.h"
#include "framework/event/EventComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/events/ShellEvents.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/util/MathUtil.h"

namespace rt::Combat {

void CombatCoinTitleBar::Describe(Fields& fields) { fields.Required("TxtCoinCount", mTxtCoinCount); }

void CombatCoinTitleBar::OnEnable() {
    // Events report only later changes, so the current count has to be drawn once here.
    ShowCount();
    _goldChanged = GameLuncherEntry::Event->Subscribe<GameGoldCoinChangedEventArgs>([this](const auto&) { ShowCount(); });
}

void CombatCoinTitleBar::ShowCount() {
    mTxtCoinCount->SetText(MathUtil::FormatCurrency(GameLuncherEntry::UserUniversal->GetGoldCount(), 1));
}

}  // namespace rt::Combat
