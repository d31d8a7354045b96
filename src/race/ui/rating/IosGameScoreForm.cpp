/*
 * Runs a rating prompt that acts on a tap at once: the stars light up, a good score is recorded
 * and saved, the review opens and the form closes. InitScreen, called from OnInit, finds the nodes
 * by path and wires them. The star handler relies on the starNode found there.
 */
#include "race/ui/rating/IosGameScoreForm.h"

#include "engine/core/runtime/Screen.h"
#include "engine/ui/RectTransform.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/rating/GameScoreForm.h"
#include "sdk/native/NativeController.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

// Canvas units.
constexpr Vec2 LandscapeSize{840, 860};
constexpr Vec2 PortraitSize{840, 960};

}  // namespace

void IosGameScoreForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    InitScreen();
}

void IosGameScoreForm::InitScreen() {
    Handle<RectTransform> panel;
    Handle<Button> notNow;
    FindComponents("Bg", panel, "Bg/StarNode", starNode, "Bg/NotNow", notNow);
    // Without the NotNow button the panel keeps its size and no star is wired.
    if (!notNow) return;

    // Chosen once, at init. The comparison is strict, so a square screen gets the portrait size.
    panel->SetSize(Screen::Size().x > Screen::Size().y ? LandscapeSize : PortraitSize);
    for (const auto& star : starNode->Children()) {
        if (auto* button = star->Get<Button>())
            button->Clicked.Listen(*this, [this, index = star->SiblingIndex()] { OnStarBtnClick(index); });
    }
    notNow->Clicked.Listen(*this, [this] { OnCloseBtnClick(); });
}

void IosGameScoreForm::OnStarBtnClick(int index) {
    for (const auto& star : starNode->Children()) {
        if (Node* lit = star->Child(0)) lit->SetActive(star->SiblingIndex() <= index);
    }
    if (index >= GameScoreForm::FirstGoodStar) {
        GameLuncherEntry::UserRacing->Data().IsCompletedGameScore = true;
        GameLuncherEntry::UserRacing->Save();
        NativeController::OpenReview();
    }
    Close();
}

}  // namespace rt::VyRace
