/*
 * Gives the tutorial's steps their common frame and their pointing tools. Entering a step clears
 * the overlay and calls `Begin`, each update calls `Watch`, and leaving drops the step's
 * subscriptions; the first two are skipped while the overlay is closed. Screens report progress
 * through boolean data nodes, which steps clear at the start and consume when set. A step that
 * cannot find its target ends the whole group through `GiveUp`.
 */
#include "race/ui/guide/GameGuideFsmBase.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/components/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/DataNodeComponent.h"
#include "framework/ui/UIComponent.h"
#include "race/builder/grid/SlotGrid.h"
#include "race/builder/placing/BlockInstancer.h"
#include "race/flow/AnalyticsLog.h"
#include "race/ui/build/BuildForm.h"
#include "shell/GameLuncherEntry.h"
#include "shell/guide/GuideForm.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {
namespace {

constexpr float FingerPressSeconds = 0.35f;
constexpr float FingerDragSeconds = 0.8f;

}  // namespace

void GameGuideFsmBase::OnEnter() {
    // Set before `Begin`, because `ExpectedDrop` may choose the block and cell by this number.
    Owner().CurGuideStepIndex = _stepIndex;
    GuideForm* overlay = Owner().ActivatedGuideFormLogic();
    if (!overlay) return;
    overlay->HideGuideElement(true);
    Begin(*overlay);
}

void GameGuideFsmBase::OnUpdate(float, float) {
    if (GuideForm* overlay = Owner().ActivatedGuideFormLogic()) Watch(*overlay);
}

// A step that overrides this has to call it too, or its subscriptions outlive the step.
void GameGuideFsmBase::OnLeave(bool) { Subscriptions.clear(); }

RectTransform* GameGuideFsmBase::Highlight(GuideForm& overlay, std::string_view path) {
    RectTransform* node = Owner().FindUIRectTransform(path);
    if (node) {
        overlay.PlayHightlightAnim(*node);
    } else {
        GiveUp(path);
    }
    return node;
}

void GameGuideFsmBase::GiveUp(std::string_view missing) {
    Log::Warning("The tutorial cannot point at '{}', and ends.", missing);
    // This ends the group from within one of its own steps, so a caller should do no more work for
    // the step afterwards.
    Owner().AbandonCurGuide();
}

void GameGuideFsmBase::Tap(GuideForm& overlay, const RectTransform& node) { overlay.PlayFingerTouchAnim(ScreenPoint(node)); }

Vec2 GameGuideFsmBase::ScreenPoint(const RectTransform& node) { return node.ScreenRect().Center(); }

void GameGuideFsmBase::ClearFlag(std::string_view key) { GameLuncherEntry::DataNode->SetData(key, false); }

bool GameGuideFsmBase::ConsumeFlag(std::string_view key) {
    // Read before clearing, so that one action of the player is counted once.
    const bool wasSet = GameLuncherEntry::DataNode->GetData<bool>(key);
    ClearFlag(key);
    return wasSet;
}

void GameGuideFsmBase::SendMark(std::string_view mark) { AnalyticsLog::activity_start_guide(mark); }

std::shared_ptr<BlockInstanceForGuideBuild> GameGuideFsmBase::ShowInstallBlockAnim(GuideForm& overlay, std::string_view palettePath) {
    const auto drop = Owner().ExpectedDrop();
    auto* form = UniversalUIExtension::GetUIForm<BuildForm>(*GameLuncherEntry::UI, UIFormId::BuildForm);
    // A path named by the settings goes first. If it is empty or finds nothing, the build form is
    // asked to reveal the block's own cell.
    RectTransform* icon = drop && form && !palettePath.empty() ? Owner().FindUIRectTransform(palettePath) : nullptr;
    if (!icon && drop && form) icon = form->RevealBlock(drop->BlockId);
    const Camera* camera = Camera::Main();
    if (!icon || !camera) {
        GiveUp("the block's palette cell");
        return nullptr;
    }

    // The cell lies in the world and the pointer moves on the screen, so the main camera has to
    // convert it.
    const Vec2 target = camera->WorldToScreenPoint(SlotGrid::Instance().GetGridPositionByGridIndex(drop->Cell));
    overlay.PlayHightlightAnim(*icon);
    overlay.PlayFingerTouchDragAnim(ScreenPoint(*icon), target, FingerPressSeconds, FingerDragSeconds);
    return BlockInstancer::Instance().ShowBlockInstancePlaceForGuideBuild(drop->BlockId, drop->Cell);
}

void GameGuideFsmBase::FinishGhost(std::shared_ptr<BlockInstanceForGuideBuild>& ghost) {
    // The handle is emptied first, so a second call, or one after a failed start, does nothing.
    if (const auto finished = std::exchange(ghost, nullptr)) finished->FinishGuide();
}

void GameGuideFsmBase::ShowHighLightStartGameBtn(GuideForm& overlay) {
    // No finger is shown without the button, since `Highlight` has then already abandoned the
    // group.
    if (const RectTransform* button = Highlight(overlay, Owner().Setting().BuildFindBtnStartPath)) Tap(overlay, *button);
}

}  // namespace rt::VyRace
