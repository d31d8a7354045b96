#include "race/ui/build/CarportBtn.h"

#include "engine/scene/Fields.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/RaceEvents.h"
#include "race/flow/data/RaceUserComponent.h"
#include "race/ui/build/BuildForm.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/VyButton.h"

namespace rt::VyRace {
namespace {

// The unlock animation; times are seconds.
constexpr float UnlockDelay = 1;
constexpr int Rattles = 4;
constexpr float RattleDegrees = 30;
constexpr float RattleQuarter = 0.05f;
constexpr float SparkleTime = 0.44f;
constexpr Vec3 DipScale{0.8f, 0.8f, 1};
constexpr float DipTime = 0.2f;

void Show(const Handle<Node>& node, bool visible) {
    if (node) node->SetActive(visible);
}

}  // namespace

void CarportBtn::OnCreate() {
    _btnClick = &GetNode().GetOrAdd<VyButton>();
    _btnClick->Clicked.Listen(*this, [this] { OnClickBtn(); });
}

void CarportBtn::OnOpen(int carportIndex) {
    _bindCarportIndex = carportIndex;
    if (GameLuncherEntry::UserRacing->IsNewUnlock(carportIndex) && _lockIcon) return PlayUnlockAnim();
    Refresh();
}

void CarportBtn::OnClose() {
    _unlockAnimSeq.Kill();
    Show(_unlockEffect, false);
    GetNode().SetLocalScale(Vec3(1));
    if (_lockIcon) _lockIcon->SetLocalRotation(NoRotation);
}

void CarportBtn::Refresh() {
    RaceUserComponent& record = *GameLuncherEntry::UserRacing;
    int unlockLevel = 0;
    if (!record.CarportIsUnlock(_bindCarportIndex, unlockLevel)) return SetState(State::Locked);
    SetState(_bindCarportIndex == record.Data().CurCarportIndex ? State::Selected : State::Unlocked);
}

void CarportBtn::SetState(State state) {
    Show(_lockBg, state == State::Locked);
    Show(_lockIcon, state == State::Locked);
    Show(_txt, state != State::Locked);
    Show(_selectedBg, state == State::Selected);
    _btnClick->Interactable = state != State::Selected;
}

void CarportBtn::PlayUnlockAnim() {
    SetState(State::Locked);
    const Sequence unlock(*this);
    unlock.AppendInterval(UnlockDelay);
    for (int rattle = 0; rattle < Rattles; ++rattle) {
        unlock.Append(_lockIcon->TweenLocalRotation({0, 0, RattleDegrees}, RattleQuarter))
            .Append(_lockIcon->TweenLocalRotation({0, 0, -RattleDegrees}, 2 * RattleQuarter))
            .Append(_lockIcon->TweenLocalRotation(Vec3(0), RattleQuarter));
    }
    _unlockAnimSeq = unlock
                         .AppendCallback([this] {
                             Show(_unlockEffect, true);
                             Show(_lockIcon, false);
                         })
                         .AppendInterval(SparkleTime)
                         .Append(GetNode().TweenScale(DipScale, DipTime).Ease(Easing::Linear))
                         .Append(GetNode().TweenScale(1.f, DipTime).Ease(Easing::Linear))
                         .AppendCallback([this] {
                             Show(_unlockEffect, false);
                             Refresh();
                         });
}

void CarportBtn::OnClickBtn() {
    int unlockLevel = 0;
    if (!GameLuncherEntry::UserRacing->CarportIsUnlock(_bindCarportIndex, unlockLevel)) {
        return BuildForm::ShowToastDialog({}, GameLuncherEntry::Localization->GetString("Code26", unlockLevel));
    }
    GameLuncherEntry::Event->FireNow(BuildFormSwitchCarportEventArgs{_bindCarportIndex});
    AnalyticsLog::activity_start_switchCarport(_bindCarportIndex);
    for (CarportBtn* button : GetNode().Parent()->FindAllInChildren<CarportBtn>()) button->Refresh();
}

void CarportBtn::Describe(Fields& fields) {
    fields("LockFace", _lockBg);
    fields("LockIcon", _lockIcon);
    fields("Number", _txt);
    fields("SelectedFace", _selectedBg);
    fields("UnlockEffect", _unlockEffect);
}

}  // namespace rt::VyRace
