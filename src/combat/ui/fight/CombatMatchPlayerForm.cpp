/*
 * Fills in the combat side of the match screen, whose flow belongs to MatchFormBase: the player's
 * standing, the two car previews and two analytics marks. DisplayPreview creates an entity for
 * each car through ShowCar, which collects the ids that ReleasePreviews later hides.
 */
#include "combat/ui/fight/CombatMatchPlayerForm.h"

#include <utility>

#include "combat/AnalyticsLog.h"
#include "combat/build/BuildPartEntityMgr.h"
#include "combat/build/parts/CombatPreviewCarEntityLogic.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/flow/CombatLevelMgr.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/entity/EntityComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::Combat {

MatchFormBase::Standing CombatMatchPlayerForm::PlayerStanding() const {
    const CombatUserLocalData& record = CombatUserComponent::Instance().Data;
    return {record.CurLv, record.SuccessiveWinCount};
}

void CombatMatchPlayerForm::DisplayPreview(RawImage& playerCar, RawImage& opponentCar) {
    ShowCar(playerCar, BuildPartEntityMgr::Instance().GetLinkedCarPartInfoList(), true);
    ShowCar(opponentCar, CombatLevelMgr::Instance().CurLvAICarAllCarPartInfoData, false);
}

// One flag sets both differences: the player's car faces left in its own colours, the opponent's
// faces the other way in enemy colours.
void CombatMatchPlayerForm::ShowCar(RawImage& image, const CarLayout& parts, bool isPlayerCar) {
    const auto data = std::make_shared<CombatPreviewCarEntityData>();
    data->CarPartList = parts;
    data->ProjectiveRawImage = &image;
    data->IsFaceLeft = isPlayerCar;
    data->IsShowEnemyColor = !isPlayerCar;
    mLoadedEntityIdArray.push_back(CombatPreviewCarEntityLogic::Show(data));
}

void CombatMatchPlayerForm::ReleasePreviews() {
    // The exchange empties the list before any entity is hidden, so a repeated call finds nothing
    // left to hide.
    for (const int entityId : std::exchange(mLoadedEntityIdArray, {})) GameLuncherEntry::Entity->HideEntity(entityId);
}

void CombatMatchPlayerForm::OnOpponentFound() { AnalyticsLog::game_progress_match_wait_finish(); }

void CombatMatchPlayerForm::OnAnimFinish() { AnalyticsLog::game_progress_match_preview_finish(); }

}  // namespace rt::Combat
