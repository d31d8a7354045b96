#include "race/ui/rating/GameScoreForm.h"

#include "engine/scene/Fields.h"
#include "race/flow/data/RaceUserComponent.h"
#include "sdk/native/NativeController.h"
#include "shell/forms/ClaimForm.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/VyButton.h"

namespace rt::VyRace {
namespace {

constexpr int NoStar = -1;
constexpr int RewardGold = 2000;
constexpr float RewardDelay = 0.8f;  // seconds after the tap
constexpr float CloseDelay = 1;      // likewise

}  // namespace

void GameScoreForm::Describe(Fields& fields) {
    fields.Required("BtnScoreRootNode", _btnScoreRootNode);
    fields.Required("ScoreStarRootNode", _scoreStarRootNode);
    fields.Required("BtnClose", _btnClose);
}

void GameScoreForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    for (const auto& star : _btnScoreRootNode->Children()) {
        if (auto* button = star->Get<Button>())
            button->Clicked.Listen(*this, [this, index = star->SiblingIndex()] { OnClickBtnScore(index); });
    }
    _btnClose->Clicked.Listen(*this, [this] {
        if (!_isCompletedClick) Close();
    });
}

void GameScoreForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    _isCompletedClick = false;
    ShowStarScore(NoStar);
}

void GameScoreForm::ShowStarScore(int index) {
    for (const auto& star : _scoreStarRootNode->Children()) star->SetActive(star->SiblingIndex() <= index);
}

void GameScoreForm::OnClickBtnScore(int index) {
    if (_isCompletedClick || IsClosing()) return;
    _isCompletedClick = true;
    ShowStarScore(index);
    if (index >= FirstGoodStar) {
        GameLuncherEntry::UserRacing->Data().IsCompletedGameScore = true;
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
