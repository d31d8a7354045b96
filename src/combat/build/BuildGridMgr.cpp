/*
 * Turns the raw pointer into actions on placed parts and keeps the build camera fitted to the
 * screen. A press on a used cell remembers its part; movement then makes it a drag, and a release
 * without movement is a tap that turns the part. The board's cells only tell which part was hit:
 * lifting, dropping and turning are left to BuildPartEntityMgr. The remembered part is the state
 * of the press, and while it is empty no press is being followed.
 */
#include "combat/build/BuildGridMgr.h"

#include <algorithm>

#include "combat/build/BuildPartEntityMgr.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/guide/GuideForm.h"
#include "shell/ui/UIFormId.h"

namespace rt::Combat {
namespace {

constexpr float ReferenceAspect = 9.0f / 16;
// Compared with a squared distance, so a move of a single pixel (1 >= 0.1) already makes a drag.
constexpr float DragThresholdSquared = 0.1f;  // screen pixels

/// The board reads the raw pointer, which no form stops; so it has to ask whether one lies over it.
bool IsBoardInReach() {
    // Does not create the manager, since this is asked each time a press begins and on each frame
    // of one, perhaps with no game running.
    const CombatGameCoreMgr* core = CombatGameCoreMgr::TryInstance();
    if (!core || !core->IsInBuildStep()) return false;
    return std::ranges::all_of(GameLuncherEntry::UI->GetAllLoadedUIForms(), [](const Handle<UIFormLogic>& form) {
        const auto id = static_cast<UIFormId>(form->UIFormDRId());
        return id == UIFormId::CombatBuildForm || id == UIFormId::GuideForm;
    });
}

/// By what is no form, such as an ad. The tutorial's mask does not count: it has rules of its own for the board.
bool IsCoveredAt(Vec2 point) {
    const Graphic* top = Ui::HitTest(point);
    return top && !top->FindInParents<GuideForm>();
}

}  // namespace

void BuildGridMgr::Describe(Fields& fields) {
    fields.Required("BuildCamera", BuildCamera);
    fields.Required("GridContainerCtrl", GridContainerCtrl);
    fields("CameraOrthographicSizeMin", mCameraOrthographicSize_Min);
    fields("CameraOrthographicSizeMax", mCameraOrthographicSize_Max);
}

void BuildGridMgr::OnCreate() {
    Instance = this;
    GridContainerCtrl->Init();
    // Must follow Init, which displays every cell, the ring included. It also gives _viewSize its
    // first real value.
    SetOutermostGridActivatedState(false);
}

void BuildGridMgr::SetOutermostGridActivatedState(bool isShow) {
    GridContainerCtrl->SetOutermostGridActivatedState(isShow);
    _viewSize = isShow ? mCameraOrthographicSize_Max : mCameraOrthographicSize_Min;
    FitCamera();
}

void BuildGridMgr::FitCamera() {
    const Vec2 screen = BuildCamera->PixelSize();
    // At 1080 x 1920 the factor is 1. At 1080 x 2400 it is 0.5625 * 2.222 = 1.25, so a size of 7.5
    // becomes 9.375. Wider screens keep the factor at 1.
    BuildCamera->OrthographicSize = _viewSize * std::max(1.0f, ReferenceAspect * screen.y / screen.x);
}

void BuildGridMgr::SetBuildContainerHideOrShow(bool show) {
    BuildCamera->GetNode().SetActive(show);
    GridContainerCtrl->GetNode().SetActive(show);
}

Vec3 BuildGridMgr::GetWorldPos(Vec2 screenPos) const {
    Vec3 point = BuildCamera->ScreenToWorldPoint({screenPos, 0});
    // The camera's depth is of no use here; the point is moved into the board's plane.
    point.x = GridContainerCtrl->GetNode().Position().x;
    return point;
}

Vec2 BuildGridMgr::GetCellScreenPos(IVec2 index) const {
    return Vec2(BuildCamera->WorldToScreenPoint(GridContainerCtrl->GetGridCellWorldPos(index)));
}

void BuildGridMgr::OnUpdate() {
    FitCamera();
    const Vec2 point = Input::PointerPosition();
    if (!mClickPartEntityLogic && Input::WasPointerPressed() && IsBoardInReach()) BeginPress(point);
    // Also ends the press quietly if the part has gone in the meantime.
    if (!mClickPartEntityLogic) return;

    // A form has opened or the build step is over. A dragged part is dropped where it is, but an
    // unmoved press does not count as a tap.
    if (!IsBoardInReach()) return EndPress(false);
    FollowPress(point);
    // Comes after FollowPress, so movement in the frame of the release still counts as a drag and
    // is not taken for a tap.
    if (!Input::IsPointerHeld()) EndPress(true);
}

void BuildGridMgr::BeginPress(Vec2 point) {
    if (IsCoveredAt(point)) return;
    const std::optional<IVec2> index = GridContainerCtrl->WorldPosToGridInnerIndex(GetWorldPos(point));
    const BuildGridCellItem* cell = index ? GridContainerCtrl->GetGridCellItem(*index) : nullptr;
    if (!cell || !cell->GridCellBeUsed()) return;
    mClickPartEntityLogic = cell->GetBeUsedRelation()->EntityLogic;
    mMouseDownPoint = point;
    mIsInDrag = false;
    if (mClickPartEntityLogic) Log::Info("组装容器选中{}", mClickPartEntityLogic->GetNode().Name());
}

void BuildGridMgr::FollowPress(Vec2 point) {
    BuildPartEntityMgr& parts = BuildPartEntityMgr::Instance();
    const Vec2 moved = point - mMouseDownPoint;
    if (!mIsInDrag && glm::dot(moved, moved) >= DragThresholdSquared) {
        mIsInDrag = true;
        parts.DragContainerCarPartEnity(*mClickPartEntityLogic);
    }
    if (mIsInDrag) parts.OnDragEntity(point);
}

void BuildGridMgr::EndPress(bool mayTap) {
    // Emptied before the calls below, so the press is over whatever they do to the part.
    CombatBuildDragEntityLogic& part = *std::exchange(mClickPartEntityLogic, {});
    if (mIsInDrag)
        BuildPartEntityMgr::Instance().CallOffDragEntity(part.Row().Id);
    else if (mayTap)
        BuildPartEntityMgr::Instance().ClickGridDoClockwiseSpinPartEntity(part);
}

}  // namespace rt::Combat
