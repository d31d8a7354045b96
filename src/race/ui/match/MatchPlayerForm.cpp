/*
 * Supplies the race's own parts of the match screen: the player's standing, the two rendered cars,
 * two analytics steps and the closing. The overrides are private, so they are reached through
 * MatchFormBase. DisplayPreview fills _previews, slot 0 for the player's build and slot 1 for the
 * opponent's, and ReleasePreviews hands both back.
 */
#include "race/ui/match/MatchPlayerForm.h"

#include "race/builder/placing/BlockPlacer.h"
#include "race/builder/preview/PreviewCarCtrl.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/level/course/LevelReader.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {
namespace {

// In the preview rig's space; angles are Euler degrees.
constexpr Vec3 PlayerCameraPosition{-2.7f, 0, 8.6f};
constexpr Vec3 PlayerCameraRotation{6.3f, -238.5f, 0};
constexpr Vec3 OpponentCameraPosition{1.8f, -0.26f, 7.9f};
constexpr Vec3 OpponentCameraRotation{6.224f, -124, 0};

constexpr int ProgressMatched = 1;
constexpr int ProgressStarting = 2;

}  // namespace

MatchFormBase::Standing MatchPlayerForm::PlayerStanding() const {
    RaceUserComponent& user = *GameLuncherEntry::UserRacing;
    return {user.GetUILevelId(), static_cast<std::uint64_t>(user.Data().SuccessiveWinCount)};
}

void MatchPlayerForm::DisplayPreview(RawImage& playerCar, RawImage& opponentCar) {
    PreviewCarCtrl& previews = PreviewCarCtrl::Instance();
    std::vector<BlockDataForCar> blocks;
    BlockPlacer::Instance().GetBlocksForCar(blocks);
    _previews[0] = previews.LoadCar(&playerCar, blocks, PlayerCameraPosition, PlayerCameraRotation, true);
    // Without an AICreator there is no opponent build to show, so slot 1 is not filled and only
    // the player's car is loaded.
    if (const auto& opponent = LevelReader::Instance().AICreator) {
        _previews[1] =
            previews.LoadCar(&opponentCar, opponent->GetPreviewBlockData(), OpponentCameraPosition, OpponentCameraRotation, false);
    }
}

void MatchPlayerForm::ReleasePreviews() {
    // The exchange empties the member before the first Unload, so a second call finds only null
    // entries and cannot unload the same preview twice.
    for (const auto& preview : std::exchange(_previews, {})) PreviewCarCtrl::Instance().Unload(preview);
}

void MatchPlayerForm::OnOpponentFound() { AnalyticsLog::game_progress(ProgressMatched); }

// So the flow hears of the match once the form has closed and let go of its previews.
void MatchPlayerForm::EndSlideIn() { Close(); }

void MatchPlayerForm::OnAnimFinish() { AnalyticsLog::game_progress(ProgressStarting); }

}  // namespace rt::VyRace
