/*
 * Feeds three displays: the bar of the running race, the bar of levels within a theme, and the
 * filling picture of a new block. The first reads the race data again on each late update, the
 * second reads the user record once per enable or call, and the third is handed its values and
 * animates them with a tween. All of them show progress as an image's fill amount from 0 to 1.
 */
#include "race/ui/hud/ProgressViews.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/util/MathUtil.h"

namespace rt::VyRace {

void GamingRankView::Describe(Fields& fields) {
    fields.Required("LeftLevelLabel", _leftLevelLabel);
    fields.Required("RightLevelLabel", _rightLevelLabel);
    fields.Required("Bar", _barImg);
    fields.Required("You", _youTransform);
    fields.Required("Ai", _aiTransform);
}

void GamingRankView::OnEnable() {
    const int level = GameLuncherEntry::UserRacing->GetUILevelId();
    _leftLevelLabel->SetText(std::to_string(level));
    _rightLevelLabel->SetText(std::to_string(level + 1));
    // Fetched here because OnLateUpdate fades the marker through it. GetOrAdd means the marker
    // need not come with a canvas group.
    _aiCanvasGroup = &_aiTransform->GetNode().GetOrAdd<CanvasGroup>();
}

void GamingRankView::OnLateUpdate() {
    const GameProgressMgr& race = GameProgressMgr::Instance();
    // Without player data there is nothing to show, so the bar and markers stay as they were.
    if (!race.PlayerDataInGame) return;
    _barImg->FillAmount = race.PlayerDataInGame->GetLevelProgressFromStartToEnd();
    Place(*_youTransform, _barImg->FillAmount);
    const auto& rivals = race.AiDataInGames();
    // Only the first rival has a marker, and without rivals it is hidden.
    _aiTransform->GetNode().SetActive(!rivals.empty());
    if (rivals.empty()) return;
    // A rival that has fallen off is out of the race: its marker fades and stays where it went out, while the car still falls on.
    const CarBuilderEntity* rival = rivals.front()->Entity.Get();
    // A rival whose car is missing does not count as out, so its marker still follows the progress
    // data.
    const bool out = rival && rival->Fail();
    _aiCanvasGroup->Alpha = out ? OutOfRaceAlpha : 1;
    if (!out) Place(*_aiTransform, rivals.front()->GetLevelProgressFromStartToEnd());
}

void GamingRankView::Place(RectTransform& marker, float progress) const {
    // The bar's width scales the progress and the height is kept: on a bar 400 wide, 0.25 puts the
    // marker at x = 100.
    marker.SetAnchoredPosition({progress * _barImg->Frame().Size().x, marker.AnchoredPosition().y});
}

void LevelProgressionVIew::Describe(Fields& fields) {
    fields.Required("LeftTheme", _leftThemeImg);
    fields.Required("RightTheme", _rightThemeImg);
    fields.Required("Progress", mLvProgressValue);
    fields("SpriteAtlasName", SpriteAtlasName);
}

void LevelProgressionVIew::ShowLevelSection() {
    RaceUserComponent& user = *GameLuncherEntry::UserRacing;
    const auto themes = user.GetCurProgressTerrainTheme();
    if (!themes) return;
    const auto& [current, next] = *themes;
    const auto [start, end] = current.LvRanges;
    // The current level counts as reached: with a theme from level 5 to 8, level 6 gives 2 of 4
    // and fills half the bar, and level 8 fills it.
    mLvProgressValue->FillAmount = MathUtil::DivToFloat(user.GetCurLogicLevelId() - start + 1, end - start + 1);
    UniversalUIExtension::SetOverSprite(*_leftThemeImg, SpriteAtlasName, current.ThemeIconName);
    UniversalUIExtension::SetOverSprite(*_rightThemeImg, SpriteAtlasName, next.ThemeIconName);
}

void LevelProgressionVIew::OnDisable() { _leftThemeImg->OverrideSprite = _rightThemeImg->OverrideSprite = nullptr; }

void NewBlockProgressView::Describe(Fields& fields) {
    fields.Required("NameLabel", _nameLabel);
    fields.Required("ProgressLabel", _progressLabel);
    fields.Required("DesLabel", _desLabel);
    fields.Required("Icon", _iconImg);
    fields.Required("IconMask", _iconMaskImg);
}

void NewBlockProgressView::SetData(const std::string& name, const std::string& des, const std::shared_ptr<Sprite>& icon, float newProgress,
                                   float oldProgress, float duration) {
    Log::Info("old {0} new {1}", oldProgress, newProgress);
    _nameLabel->SetText(name);
    _desLabel->SetText(des);
    // Both images get the same picture, but only the icon's fill changes with the progress.
    _iconImg->OverrideSprite = _iconMaskImg->OverrideSprite = icon;
    ShowProgress(oldProgress);
    // A count still running from an earlier call would write to the same label and icon, so it is
    // stopped before the new one starts.
    Tween::KillAll(*this);
    Tween::Value(*this, oldProgress, newProgress, duration, [this](float progress) { ShowProgress(progress); }).Ease(Easing::Linear);
}

void NewBlockProgressView::ShowProgress(float progress) {
    _iconImg->FillAmount = progress;
    // Rounds to the nearest whole percent, so 0.666 reads 67%.
    _progressLabel->SetText(fmt::format("{0}%", std::lrint(progress * 100)));
}

void NewBlockProgressView::Show() { GetNode().GetOrAdd<CanvasGroup>().Alpha = 1; }

// Only the alpha changes here and in Show; the node stays active.
void NewBlockProgressView::Dismiss() { GetNode().GetOrAdd<CanvasGroup>().Alpha = 0; }

}  // namespace rt::VyRace
