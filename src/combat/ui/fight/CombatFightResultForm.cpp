/*
 * Holds what both outcomes of a fight share: who won, whether the reward is taken, and the preview
 * of the player's car. OnOpen resets the claim, a derived form then calls ShowReward, and Claim
 * ends the level. The preview entity lives from ShowReward until OnClose.
 */
#include "combat/ui/fight/CombatFightResultForm.h"

#include "combat/build/parts/CombatPreviewCarEntityLogic.h"
#include "combat/fight/CombatFightMgr.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "framework/entity/EntityComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::Combat {
namespace {

const Vec3 PreviewPlace{-10000, -10000, -1000};  // out of the arena's sight

}  // namespace

void CombatFightResultForm::Describe(Fields& fields) {
    fields.Required("RawDisplayCar", _rawDisplayCar);
    fields.Required("TextRewardDesc", _textRewardDesc);
}

void CombatFightResultForm::OnOpen(const std::any& userData) {
    CombatFormBase::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing, so data that holds no bool
    // counts as a defeat.
    const bool* isWin = std::any_cast<bool>(&userData);
    mIsPlayerWin = isWin && *isWin;
    _isClaimed = false;
}

void CombatFightResultForm::OnClose(bool isShutdown) {
    // A derived form may close before it has called ShowReward; then there is no preview to hide.
    if (_previewEntityId) GameLuncherEntry::Entity->HideEntity(*_previewEntityId);
    _previewEntityId.reset();
    CombatFormBase::OnClose(isShutdown);
}

void CombatFightResultForm::ShowReward(int gold, bool turnCar) {
    std::string text = GameLuncherEntry::Localization->GetString("RewardDesc", gold);
    // Turns a written backslash and n into a real line break: the backslash is erased and the n
    // overwritten.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.erase(at, 1);
        text[at] = '\n';
    }
    _textRewardDesc->SetText(std::move(text));

    const auto preview = std::make_shared<CombatPreviewCarEntityData>();
    preview->CarPartList = CombatFightMgr::Instance().Statistics().UsedParts;
    preview->WorldPos = PreviewPlace;
    preview->ProjectiveRawImage = _rawDisplayCar;
    preview->IsRotateDisplay = turnCar;
    // Only one id is kept, so call this once per opening.
    _previewEntityId = CombatPreviewCarEntityLogic::Show(preview);
}

void CombatFightResultForm::Claim(int gold, int multiple) {
    // Set before the level is completed, so CanClaim already refuses anything that call sets off.
    _isClaimed = true;
    CombatGameCoreMgr::Instance().CompleteLevel(mIsPlayerWin, gold, multiple);
}

}  // namespace rt::Combat
