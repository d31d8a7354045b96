/*
 * Leads the player through a first car as a chain of states: four drags of a part to its cell,
 * then the fight button, then the right pedal. Entering a step clears the overlay, publishes in
 * the machine's data what the step waits for, and listens for the event that completes it.
 * Completion is a flag that the next update acts on, by changing state or, in the last step, by
 * finishing the group through the manager.
 */
#include "combat/guide/GuideStartCombatSteps.h"

#include "combat/CombatEvents.h"
#include "combat/build/BuildGridMgr.h"
#include "combat/ui/fight/CombatFightFailForm.h"
#include "combat/ui/fight/CombatFightForm.h"
#include "combat/ui/fight/CombatFightWinForm.h"
#include "combat/ui/fight/CombatMatchPlayerForm.h"
#include "combat/ui/garage/CombatBuildForm.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIEvents.h"
#include "shell/events/ShellEvents.h"
#include "shell/guide/GuideForm.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::Combat {
namespace {

constexpr float FingerPressSeconds = 0.35f;
constexpr float FingerDragSeconds = 0.8f;
constexpr float CellFrameSize = 150;  // canvas units

}  // namespace

// Has to run first in a step's OnEnter. It drops a completion flag left from an earlier run and
// withdraws the previous step's wait for a part, which would otherwise still bind the drag.
void GuideStartCombatFsmBase::BeginStep(int stepIndex) {
    IsCompleteStepGuide = false;
    Machine().SetData(GuideFsmDataIndexDefine::GuideStepIndex, stepIndex);
    Machine().SetData(GuideFsmDataIndexDefine::IsWaitInstallPart, false);
    if (GuideForm* overlay = Owner().ActivatedGuideFormLogic()) overlay->HideGuideElement(true);
}

void GuideStartCombatFsmBase::Highlight(RectTransform* control) {
    GuideForm* overlay = Owner().ActivatedGuideFormLogic();
    if (!overlay) return;
    if (control)
        overlay->PlayHightlightAnim(*control, Vec3(0));
    else
        overlay->HideGuideElement(false);  // a mask without a hole would lock the player out
}

void GuideStartCombatFsmBase::BeginDragStep(int stepIndex, const GameGuideSettings::Placement& placement) {
    BeginStep(stepIndex);
    // Comes after BeginStep, which has just set this to false.
    Machine().SetData(GuideFsmDataIndexDefine::IsWaitInstallPart, true);
    Machine().SetData(GuideFsmDataIndexDefine::WaitInstalledInfo, GuideInstalledInfo{placement.PartId, placement.Pos});
    // The id is captured by value because the listener outlives this call. A failed install, or a
    // success with another part, leaves the step waiting.
    Listen<CombatCompleteDragInstallPartEventArgs>([this, partId = placement.PartId](const auto& event) {
        if (event.ResultType == InstallResultEnum::Success && event.CarPartId == partId) IsCompleteStepGuide = true;
    });

    auto* garage = UniversalUIExtension::GetUIForm<CombatBuildForm>(*GameLuncherEntry::UI, UIFormId::CombatBuildForm);
    RectTransform* cell = garage ? garage->GetCarPartGridRectTransformByGuide(placement.PartId) : nullptr;
    Highlight(cell);
    GuideForm* overlay = Owner().ActivatedGuideFormLogic();
    // Without a cell, Highlight has already lifted the mask, so the player can still place the
    // part, only without the finger to show how.
    if (!cell || !overlay || !BuildGridMgr::Instance) return;
    const Vec2 target = BuildGridMgr::Instance->GetCellScreenPos(placement.Pos);
    overlay->PlayFingerTouchDragAnim(cell->ScreenPosition(), target, FingerPressSeconds, FingerDragSeconds);
    overlay->PlayHightlightAnim2(target, Vec2(CellFrameSize));
}

void GuideStartCombatFsmStep5::OnEnter() {
    BeginStep(5);
    Listen<OpenUIFormSuccessEventArgs>([this](const OpenUIFormSuccessEventArgs& event) {
        // A tap can still turn the weapon loose. Any other form is then the dialog that says so, and the mask must not cover it.
        if (event.As<CombatMatchPlayerForm>())
            IsCompleteStepGuide = true;
        else
            Highlight(nullptr);
    });
    Highlight(GameGuideMgr::FindUIRectTransform(Owner().GuideSetting().ClickCombatBtnFindPath));
}

void GuideStartCombatFsmStep6::OnEnter() {
    BeginStep(6);
    mWaitShowAnim = false;
    Listen<OpenUIFormSuccessEventArgs>([this](const OpenUIFormSuccessEventArgs& event) {
        if (event.As<CombatFightForm>()) mWaitShowAnim = true;
        if (event.As<CombatBuildForm>() || event.As<CombatFightFailForm>() || event.As<CombatFightWinForm>()) Owner().FinishCurGuide();
    });
    Listen<CompleteGameGuideStepMarkEventArgs>([this](const auto& event) {
        if (event.CompleteMarkTag == CombatFightForm::RightPedalMark) IsCompleteStepGuide = true;
    });
}

void GuideStartCombatFsmStep6::OnUpdate(float, float) {
    // Checked before the highlight, so a pedal pressed in the same frame ends the group without
    // pointing at it first.
    if (IsCompleteStepGuide) return Owner().FinishCurGuide();
    // The exchange makes this run once for each opening of the fight form, on the update after the
    // event.
    if (std::exchange(mWaitShowAnim, false)) Highlight(GameGuideMgr::FindUIRectTransform(Owner().GuideSetting().RightMoveBtnFindPath));
}

}  // namespace rt::Combat
