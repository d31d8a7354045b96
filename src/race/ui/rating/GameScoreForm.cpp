/*
 * Turns one tap on a star into a rating. OnInit wires the buttons and OnOpen resets the form to
 * unlit stars. The first accepted tap sets isCompletedClick, which locks out further taps and the
 * close button until the delayed Close. A good score also records the rating, opens the review and
 * pays gold.
 */
#include "race/ui/rating/GameScoreForm.h"

#include "engine/scene/data/Fields.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "sdk/native/NativeController.h"
#include "shell/forms/ClaimForm.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

constexpr int NoStar = -1;
constexpr int RewardGold = 2000;
constexpr float RewardDelay = 0.8f;  // seconds after the tap
constexpr float CloseDelay = 1;      // likewise

}  // namespace

void GameScoreForm::Describe(Fields& fields) {
    fields.Required("BtnScoreRootNode", mRectTrsBtnScoreRootNode);
    fields.Required("ScoreStarRootNode", mRectTrsScoreStarRootNode);
    fields.Required("BtnClose", mBtnClose);
}

void GameScoreForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    for (const auto& star : mRectTrsBtnScoreRootNode->Children()) {
        if (auto* button = star->Get<Button>())
            button->Clicked.Listen(*this, [this, index = star->SiblingIndex()] { OnClickBtnScore(index); });
    }
    mBtnClose->Clicked.Listen(*this, [this] {
        if (!isCompletedClick) Close();
    });
}

void GameScoreForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    isCompletedClick = false;
    ShowStarScore(NoStar);
}

void GameScoreForm::ShowStarScore(int index) {
    // NoStar is below every sibling index, so it turns all the stars off. Index 3 lights children
    // 0 to 3, which is four stars.
    for (const auto& star : mRectTrsScoreStarRootNode->Children()) star->SetActive(star->SiblingIndex() <= index);
}

void GameScoreForm::OnClickBtnScore(int index) {
    // A form that is already closing, for instance through BtnClose, takes no rating either.
    if (isCompletedClick || IsClosing()) return;
    isCompletedClick = true;
    ShowStarScore(index);
    if (index >= FirstGoodStar) {
        GameLuncherEntry::UserRacing->Data().IsCompletedGameScore = true;
        // Both delays count from the same tap, so the reward is due 0.2 seconds before the form
        // closes.
        CallLater(RewardDelay, [this] { GiveGoodReward(); });
        NativeController::OpenReview();
    }
    CallLater(CloseDelay, [this] { Close(); });
}

void GameScoreForm::GiveGoodReward() {
    GameLuncherEntry::UserRacing->AddGold(RewardGold);
    const ClaimData gold{.desc = fmt::format("x{}", RewardGold), .atlasName = "AtlasLevelProgress", .spriteName = "get_gold_icon"};
    UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::ClaimForm, std::vector{gold});
}

}  // namespace rt::VyRace
