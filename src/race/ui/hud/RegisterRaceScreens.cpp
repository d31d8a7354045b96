/*
 * Adds the forms and components of the race to the engine's registry by type, in groups for the
 * race and its results, rating, controls and progress views.
 */
#include "race/ui/hud/RegisterRaceScreens.h"

#include "engine/scene/data/Registry.h"
#include "race/ui/hud/BlockItemButtonGroup.h"
#include "race/ui/hud/GameEmojiForm.h"
#include "race/ui/hud/GameForm.h"
#include "race/ui/hud/GamePauseForm.h"
#include "race/ui/hud/GameStartCDAnim.h"
#include "race/ui/hud/ProgressViews.h"
#include "race/ui/hud/StartTipView.h"
#include "race/ui/hud/UnstuckDialog.h"
#include "race/ui/match/MatchPlayerForm.h"
#include "race/ui/rating/GameScoreForm.h"
#include "race/ui/rating/IosGameScoreForm.h"
#include "race/ui/result/ResultForms.h"
#include "race/ui/result/SuccessForm.h"

namespace rt::VyRace {

void RegisterRaceScreens() {
    Registry::Add<MatchPlayerForm, GameForm, GamePauseForm, GameEmojiForm, SuccessForm, Success2Form, FailForm, CompleteLevelForm>();
    // Both rating forms are registered without a platform check, so the choice between them is not
    // made here.
    Registry::Add<GameScoreForm, IosGameScoreForm>();
    // PointerButton is listed too because StartTipView refers to one in its fields.
    Registry::Add<GameStartCDAnim, PointerButton, StartTipView, BlockItemButtonGroup, ItemEffectBtn, UnstuckDialog>();
    Registry::Add<GamingRankView, LevelProgressionVIew, NewBlockProgressView>();
}

}  // namespace rt::VyRace
