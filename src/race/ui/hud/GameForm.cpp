/*
 * Runs the HUD of a race from the countdown to its closing. `OnOpen` sets the state to
 * `WaitFight`, hides the controls and starts the countdown; when that ends, `StartRacing` moves
 * the state to `InTheRace` and brings up the controls and the items. The rear-view mirror goes its
 * own way: events ask for it to appear or vanish, a short wobble plays, and the sender's callback
 * runs at the end.
 */
#include "race/ui/hud/GameForm.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/event/EventComponent.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/ui/hud/BlockItemButtonGroup.h"
#include "race/ui/hud/GameStartCDAnim.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/ui/UniversalUIExtension.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

// The scales that the mirror wobbles through.
const std::vector<Vec3> MirrorAppears{{0.3f, 1.5f, 1}, {2, 0.6f, 1}, {1, 1, 1}};
// Ends at zero, so the scale has to be reset before the next wobble. Appearing takes three steps,
// or 0.3 seconds, and vanishing two, or 0.2 seconds.
const std::vector<Vec3> MirrorVanishes{{1.3f, 1.3f, 1}, {0, 0, 0}};
constexpr float MirrorStepSeconds = 0.1f;

void RestartClick() { UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::GamePauseForm); }

}  // namespace

void GameForm::Describe(Fields& fields) {
    fields.Required("ReStartBtn", _reStartBtn);
    fields.Required("CdAnimCtrl", _cdAnimCtrl);
    fields.Required("BlockItemButtonGroup", _blockItemButtonGroup);
    fields.Required("StartTip", _StartTipObj);
    fields.Required("RearviewMirror", _rectTrsRearviewMirror);
    fields.Required("RearviewMirrorImage", _rawImgRearviewMirror);
}

void GameForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    // Hooked up here and not in `OnOpen`, so that opening the form again does not add a second
    // listener.
    _reStartBtn->Clicked.Listen(*this, RestartClick);
}

void GameForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    // Matches the mirror node, which is hidden just below: the first request to show it counts as
    // a change, and a request to hide it does nothing.
    lastMirrorState = false;
    for (Node* node : {_rectTrsRearviewMirror.Get(), &_reStartBtn->GetNode(), _StartTipObj.Get()}) node->SetActive(false);
    GameProgressMgr::Instance().SetGameCompetitionState(GameCompetitionStateEnum::WaitFight);
    _cdAnimCtrl->StartAnim([this] { StartRacing(); });
    if (CameraFollower::Instance) _rawImgRearviewMirror->Source = CameraFollower::Instance->GetRearviewCameraRender();
    UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::GameEmojiForm);
    _mirrorRequests = GameLuncherEntry::Event->Subscribe<UserCarRearviewMirrorEventArgs>(
        [this](const auto& event) { OnUpdateUserCarMirrorState(event); });
}

void GameForm::StartRacing() {
    GameProgressMgr& progress = GameProgressMgr::Instance();
    progress.SetGameCompetitionState(GameCompetitionStateEnum::InTheRace);
    _reStartBtn->GetNode().SetActive(true);
    _StartTipObj->SetActive(true);
    // Without a player's car there are no items to list, and the column is left as it is.
    if (progress.PlayerDataInGame && progress.PlayerDataInGame->Entity)
        _blockItemButtonGroup->Show(progress.PlayerDataInGame->Entity->GetItems());
}

void GameForm::OnClose(bool isShutdown) {
    _rawImgRearviewMirror->Source = nullptr;
    // Dropped before the wobble is completed, so a request sent from the finishing callback cannot
    // start another one on a closing form.
    _mirrorRequests.Reset();
    // The camera waits to hear that the mirror has gone, and this instance may not last until then.
    _mirrorAnim.Complete();
    RaceFormBase::OnClose(isShutdown);
    _blockItemButtonGroup->Hide();
    GameLuncherEntry::Ad->HideBannerAd();
}

void GameForm::OnCover() { _StartTipObj->SetActive(false); }

void GameForm::OnReveal() {
    // During the countdown the control stays hidden, even if a form on top closes. `StartRacing`
    // shows it when the time comes.
    if (!_cdAnimCtrl->IsPlaying()) _StartTipObj->SetActive(true);
}

void GameForm::OnUpdateUserCarMirrorState(const UserCarRearviewMirrorEventArgs& event) {
    // Stores the new state and compares the old one in a single step. A repeated request ends
    // here, and its `OnAnimFinishedAction` is not called.
    if (std::exchange(lastMirrorState, event.mirrorState) == event.mirrorState) return;
    _mirrorAnim.Kill();
    // Needed for vanishing too, since the mirror must stay visible while it shrinks. The
    // completion callback sets the final state.
    _rectTrsRearviewMirror->SetActive(true);
    _rectTrsRearviewMirror->SetLocalScale(Vec3(1));
    const Sequence wobble(*this);
    for (const Vec3 scale : event.mirrorState ? MirrorAppears : MirrorVanishes)
        wobble.Append(_rectTrsRearviewMirror->TweenScale(scale, MirrorStepSeconds));
    // The event is copied, because the reference may no longer be valid when the wobble ends.
    _mirrorAnim = wobble.OnComplete([this, event] {
        _rectTrsRearviewMirror->SetActive(event.mirrorState);
        if (event.OnAnimFinishedAction) event.OnAnimFinishedAction();
    });
}

}  // namespace rt::VyRace
