/*
 * Shows the player's car and the reward for a lost level, then lets one button take that reward
 * and bring up an interstitial. CombatFightResultForm keeps the claim state and the car preview.
 */
#include "combat/ui/fight/CombatFightFailForm.h"

#include "combat/flow/CombatLevelMgr.h"
#include "engine/scene/data/Fields.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::Combat {

void CombatFightFailForm::Describe(Fields& fields) {
    CombatFightResultForm::Describe(fields);
    fields.Required("BtnReward", _btnReward);
}

void CombatFightFailForm::OnInit(const std::any& userData) {
    CombatFightResultForm::OnInit(userData);
    _btnReward->Clicked.Listen(*this, [this] {
        // Further clicks in the same opening stop here once Claim has marked it.
        if (!CanClaim()) return;
        Claim(_failReward, 1);
        GameLuncherEntry::Ad->ShowInterstitial("重玩");
    });
}

void CombatFightFailForm::OnOpen(const std::any& userData) {
    CombatFightResultForm::OnOpen(userData);
    const auto level = CombatLevelMgr::Instance().CurLevelDataTable();
    // With no row for the current level the form still opens, with a reward of 0.
    _failReward = level ? level->FailReward : 0;
    ShowReward(_failReward, false);
}

}  // namespace rt::Combat
