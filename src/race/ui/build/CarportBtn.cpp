/*
 * Draws one carport button and switches to its carport on a tap. BuildForm hands out the index
 * through OnOpen; whether the carport is locked or in use is read from the user record at each
 * Refresh and not stored here. A new unlock is first drawn as locked and then animated, and the
 * animation ends in Refresh. OnClose must run to stop an animation that is still going.
 */
#include "race/ui/build/CarportBtn.h"

#include "engine/scene/data/Fields.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/RaceEvents.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/build/BuildForm.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::VyRace {
namespace {

// The unlock animation; times are seconds.
constexpr float UnlockDelay = 1;
constexpr int Rattles = 4;
constexpr float RattleDegrees = 30;
// One rattle goes out, across and back in 1 + 2 + 1 quarters, 0.2 seconds in all. The middle part
// covers twice the angle in twice the time, so the speed stays even.
constexpr float RattleQuarter = 0.05f;
constexpr float SparkleTime = 0.44f;
constexpr Vec3 DipScale{0.8f, 0.8f, 1};
constexpr float DipTime = 0.2f;

void Show(const Handle<Node>& node, bool visible) {
    if (node) node->SetActive(visible);
}

}  // namespace

void CarportBtn::OnCreate() {
    // GetOrAdd guarantees a button, which is why SetState uses btnClick without a check.
    btnClick = &GetNode().GetOrAdd<VyButton>();
    btnClick->Clicked.Listen(*this, [this] { OnClickBtn(); });
}

void CarportBtn::OnOpen(int carportIndex) {
    bindCarportIndex = carportIndex;
    // The animation turns the lock icon without checking it, so a button that has none goes
    // straight to its final state.
    if (GameLuncherEntry::UserRacing->IsNewUnlock(carportIndex) && trsLockIcon) return PlayUnlockAnim();
    Refresh();
}

// Undoes what a killed animation may leave behind: a visible effect, a shrunken button or a tilted
// lock.
void CarportBtn::OnClose() {
    unlockAnimSeq.Kill();
    Show(objUnlockEffect, false);
    GetNode().SetLocalScale(Vec3(1));
    if (trsLockIcon) trsLockIcon->SetLocalRotation(NoRotation);
}

void CarportBtn::Refresh() {
    RaceUserComponent& record = *GameLuncherEntry::UserRacing;
    int unlockLevel = 0;
    if (!record.CarportIsUnlock(bindCarportIndex, unlockLevel)) return SetState(State::Locked);
    SetState(bindCarportIndex == record.Data().CurCarportIndex ? State::Selected : State::Unlocked);
}

void CarportBtn::SetState(State state) {
    Show(trsLockBg, state == State::Locked);
    Show(trsLockIcon, state == State::Locked);
    Show(objTxt, state != State::Locked);
    Show(_selectedBg, state == State::Selected);
    // A locked button still takes taps, so that it can tell the player the level that unlocks it.
    btnClick->Interactable = state != State::Selected;
}

void CarportBtn::PlayUnlockAnim() {
    SetState(State::Locked);
    const Sequence unlock(*this);
    unlock.AppendInterval(UnlockDelay);
    for (int rattle = 0; rattle < Rattles; ++rattle) {
        unlock.Append(trsLockIcon->TweenLocalRotation({0, 0, RattleDegrees}, RattleQuarter))
            .Append(trsLockIcon->TweenLocalRotation({0, 0, -RattleDegrees}, 2 * RattleQuarter))
            .Append(trsLockIcon->TweenLocalRotation(Vec3(0), RattleQuarter));
    }
    // The lock goes after 1 + 4 × 0.2 = 1.8 seconds, and the whole animation takes 1.8 + 0.44 +
    // 0.4 = 2.64. The handle is kept for OnClose.
    unlockAnimSeq = unlock
                        .AppendCallback([this] {
                            Show(objUnlockEffect, true);
                            Show(trsLockIcon, false);
                        })
                        .AppendInterval(SparkleTime)
                        .Append(GetNode().TweenScale(DipScale, DipTime).Ease(Easing::Linear))
                        .Append(GetNode().TweenScale(1.f, DipTime).Ease(Easing::Linear))
                        .AppendCallback([this] {
                            Show(objUnlockEffect, false);
                            Refresh();
                        });
}

void CarportBtn::OnClickBtn() {
    int unlockLevel = 0;
    if (!GameLuncherEntry::UserRacing->CarportIsUnlock(bindCarportIndex, unlockLevel)) {
        return BuildForm::ShowToastDialog({}, GameLuncherEntry::Localization->GetString("Code26", unlockLevel));
    }
    // The event must come before the refresh below. Nothing here changes the current carport in
    // the record, which Refresh compares with; that is left to the event's handlers.
    GameLuncherEntry::Event->FireNow(BuildFormSwitchCarportEventArgs{bindCarportIndex});
    AnalyticsLog::activity_start_switchCarport(bindCarportIndex);
    // The siblings are refreshed too, so that the button selected before gives up its mark.
    for (CarportBtn* button : GetNode().Parent()->FindAllInChildren<CarportBtn>()) button->Refresh();
}

void CarportBtn::Describe(Fields& fields) {
    fields("LockFace", trsLockBg);
    fields("LockIcon", trsLockIcon);
    fields("Number", objTxt);
    fields("SelectedFace", _selectedBg);
    fields("UnlockEffect", objUnlockEffect);
}

}  // namespace rt::VyRace
