/*
 * Runs the guide steps that need more than placing a block or pressing start. `Begin` clears what
 * an earlier step left, then subscribes to forms opening and closing or opens a form itself;
 * `Watch` polls for flags and for the moment when a target can be pointed at. The flags are data
 * nodes that other UI code sets, such as the item button in the HUD. Most of these steps end
 * through `Owner().FinishCurGuide()`, either from an event or from a flag.
 */
#include "race/ui/guide/GuideSteps.h"

#include "engine/ui/RectTransform.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "race/flow/AnalyticsLog.h"
#include "race/ui/detail/BlockDetailForm.h"
#include "shell/GameLuncherEntry.h"
#include "shell/guide/GuideForm.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {
namespace {

constexpr float HintGap = 50;  ///< canvas units

// Matches the name anywhere in the asset name, so a folder or an extension around it does no harm.
// "GameForm" does not match "GameEmojiForm", but it would match a longer name that contains it
// whole.
bool IsForm(const CloseUIFormCompleteEventArgs& closed, std::string_view name) {
    return closed.UIFormAssetName.find(name) != std::string::npos;
}

}  // namespace

void GuideBuildAccFsmStep3::Begin(GuideForm& overlay) {
    overlay.HideGuideElement(false);
    // A press or a display from before this step would otherwise end the lesson or bring up the
    // hint at once.
    ClearFlag(GuideDataNodeDefine::DN_BuildFormClickAccBtn);
    ClearFlag(GuideDataNodeDefine::DN_GameFormAccBtnIsDisplay);
    Subscriptions.push_back(
        GameLuncherEntry::Event->Subscribe<CloseUIFormCompleteEventArgs>([this](const CloseUIFormCompleteEventArgs& closed) {
            // Leaving the race ends the lesson even if the booster was never used.
            if (IsForm(closed, "GameForm")) Owner().FinishCurGuide();
        }));
}

void GuideBuildAccFsmStep3::Watch(GuideForm& overlay) {
    // Tested before the wait for the hint, so a player who presses the button early is not taught
    // it afterwards.
    if (ConsumeFlag(GuideDataNodeDefine::DN_BuildFormClickAccBtn)) return Owner().FinishCurGuide();
    if (!isWaitShowAnim || !ConsumeFlag(GuideDataNodeDefine::DN_GameFormAccBtnIsDisplay)) return;

    // Cleared before the lookup, so the hint gets one attempt. If the path finds no button, the
    // step stays on without a hint until the press or the form's closing ends it.
    isWaitShowAnim = false;
    const RectTransform* button = Highlight(overlay, Owner().Setting().BuildAccFindUseBtnPath);
    if (!button) return;
    Tap(overlay, *button);
    // The offset is the button's height plus the gap: 170 units for a button 120 high.
    const Vec3 above = overlay.CalLocalPos(*button, {0, button->Size().y + HintGap, 0});
    overlay.PlayHintAnim(above, GameLuncherEntry::Localization->GetString("Click Launch Booster"), true);
}

void GuideKnowTerrainTagFsmStep1::Begin(GuideForm& overlay) {
    overlay.HideGuideElement(false);
    if (!Highlight(overlay, Owner().Setting().KnowTerrainTagFindBlockPath)) return;

    Subscriptions.push_back(
        GameLuncherEntry::Event->Subscribe<OpenUIFormSuccessEventArgs>([this](const OpenUIFormSuccessEventArgs& opened) {
            const auto* detail = opened.As<BlockDetailForm>();
            const auto block = detail ? detail->ShowBlockConfig() : nullptr;
            // Opening any other form, or the details of a block outside the Special tab, counts as
            // going elsewhere and ends the lesson.
            if (!block || block->Tab != BlockTab::Special) return Owner().FinishCurGuide();
            openFormSerialId = detail->SerialId();
            AnalyticsLog::activity_start_guide("6.1");
            // The callback runs after `Begin` has returned, so it asks for the current overlay,
            // which may be gone, instead of capturing the reference.
            if (GuideForm* form = Owner().ActivatedGuideFormLogic()) form->HideGuideElement(false);
        }));
    Subscriptions.push_back(
        GameLuncherEntry::Event->Subscribe<CloseUIFormCompleteEventArgs>([this](const CloseUIFormCompleteEventArgs& closed) {
            // Any form's closing ends the lesson, but the log entry is only for the remembered
            // detail form. Until one has opened, the optional is empty and equals no id.
            if (closed.SerialId == openFormSerialId) AnalyticsLog::activity_start_guide("6.2");
            Owner().FinishCurGuide();
        }));
}

void GuideRemakeFsmStep1::Begin(GuideForm& overlay) {
    overlay.HideGuideElement(false);
    ClearFlag(GuideDataNodeDefine::DN_RemakeIsChangeValue);
    Subscriptions.push_back(
        GameLuncherEntry::Event->Subscribe<CloseUIFormCompleteEventArgs>([this](const CloseUIFormCompleteEventArgs& closed) {
            if (!IsForm(closed, "BlockDetailForm")) return;
            AnalyticsLog::activity_start_guide("5.5");
            Owner().FinishCurGuide();
        }));
}

void GuideRemakeFsmStep1::Watch(GuideForm& overlay) {
    const auto* detail = UniversalUIExtension::GetUIForm<BlockDetailForm>(*GameLuncherEntry::UI, UIFormId::BlockDetailForm);
    // Nothing is framed until the form is open and its animation has ended, since the panel may
    // still be moving before that.
    if (!detail || detail->IsInPlayUIAnim()) return;

    if (isSuccessShowAnim) {
        if (!ConsumeFlag(GuideDataNodeDefine::DN_RemakeIsChangeValue)) return;
        AnalyticsLog::activity_start_guide("5.4");
        return Owner().FinishCurGuide();
    }

    // Set before the lookups, so the panel is framed at most once. From the next call on, `Watch`
    // only waits for a changed value.
    isSuccessShowAnim = true;
    const GameGuideSettings& setting = Owner().Setting();
    if (!Highlight(overlay, setting.GuideRemakeClickBFindPath)) return;
    const auto [minimum, maximum, current] = detail->GetFirstAttrRange();
    // Points at a button that can still change the value. With a maximum of 5, a value of 3 leads
    // to plus, and a value of 5 leads to minus.
    const std::string& buttonPath = current < maximum ? setting.GuideRemakeBtnAddBFindPath : setting.GuideRemakeBtnDelBFindPath;
    if (const RectTransform* button = Owner().FindUIRectTransform(buttonPath)) Tap(overlay, *button);
}

void GuideChangeModeFsmStep1::Begin(GuideForm& overlay) {
    overlay.HideGuideElement(false);
    UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::GuideChangeModeForm);
}

}  // namespace rt::VyRace
