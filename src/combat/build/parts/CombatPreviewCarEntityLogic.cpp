/*
 * Draws a car, built from separately loaded part entities, into an image. Showing it sets up the
 * camera first and then requests the parts, and each one that arrives is attached, turned and
 * fitted into the view. The view only grows while the car is shown, so the order of arrival does
 * not matter. mLoadedEnityIdList holds the parts that are still awaited, not those already
 * attached; hiding drops the subscription and then hides the awaited ones.
 */
#include "combat/build/parts/CombatPreviewCarEntityLogic.h"

#include <algorithm>

#include "combat/build/parts/CombatBuildDragEntityLogic.h"
#include "combat/data/CombatAssetUtility.h"
#include "engine/core/Log.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/Light.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/util/SceneObjectExtension.h"

namespace rt::Combat {
namespace {

constexpr float CameraDistance = 5;
constexpr float TurnSpeed = 30;      // degrees per second
constexpr float ViewMargin = 0.85f;  // around the centre of a cell: half a cell, and what sticks out of it

}  // namespace

int CombatPreviewCarEntityLogic::Show(const std::shared_ptr<CombatPreviewCarEntityData>& data) {
    GameLuncherEntry::Entity->ShowEntity<CombatPreviewCarEntityLogic>(data->Id(), CombatAssetUtility::GetPreviewCarAsset(),
                                                                      PreviewEntityGroup, CombatEntityPriority::Display, data);
    return data->Id();
}

void CombatPreviewCarEntityLogic::OnInit() {
    mCameraPreview = GetNode().FindInChildren<Camera>(true);
    mLightPreview = GetNode().FindInChildren<Light>(true);
    mTrsPartEntityNode = GetNode().Find("CarEntity");
    if (mCameraPreview) _closestView = mCameraPreview->OrthographicSize;
}

void CombatPreviewCarEntityLogic::OnShow() {
    _data = DataAs<CombatPreviewCarEntityData>();
    CombatDefaultEntityLogic::OnShow();
    // Without these nodes nothing is requested, and the entity stays empty.
    if (!mCameraPreview || !mLightPreview || !mTrsPartEntityNode)
        return Log::Error("'{}' needs a camera, a light and a CarEntity node.", EntityAssetName());
    GetNode().SetPosition(_data->WorldPos);
    SetUpCamera();
    if (_data->CarPartList.empty()) return Log::Error("A car without parts has no preview.");
    RequestParts();
}

void CombatPreviewCarEntityLogic::OnHide(bool isShutdown) {
    CombatDefaultEntityLogic::OnHide(isShutdown);
    _partShown.Reset();
    // The list is emptied before the loop, so nothing that a hide sets off can change it while it
    // is walked.
    for (const int entityId : std::exchange(mLoadedEnityIdList, {})) GameLuncherEntry::Entity->HideEntity(entityId);
    _data.reset();
}

void CombatPreviewCarEntityLogic::OnEntityUpdate(float elapseSeconds, float) {
    if (!_data->IsRotateDisplay || !mTrsPartEntityNode) return;
    const Quat turn = AngleAxis(TurnSpeed * elapseSeconds, Axis::Up);
    mTrsPartEntityNode->SetLocalPosition(turn * mTrsPartEntityNode->LocalPosition());
    // Normalised each time, as rounding errors would otherwise add up over many frames.
    mTrsPartEntityNode->SetLocalRotation(glm::normalize(turn * mTrsPartEntityNode->LocalRotation()));
}

int CombatPreviewCarEntityLogic::Layer() const {
    return static_cast<int>(_data->IsFaceLeft ? CombatCollisionLayerEnum::CombatPlayerCar : CombatCollisionLayerEnum::CombatAICar);
}

void CombatPreviewCarEntityLogic::SetUpCamera() {
    const float side = _data->IsFaceLeft ? -1.0f : 1.0f;
    mCameraPreview->GetNode().SetLocalPosition({side * CameraDistance, 0, 0});
    mCameraPreview->GetNode().SetLocalRotation(FromEuler({0, side * -90, 0}));
    mCameraPreview->OrthographicSize = _closestView;
    // Limits camera and light to this car's layer, which AttachPart also gives to the parts;
    // without that they would not be drawn.
    mCameraPreview->CullingMask = mLightPreview->CullingMask = LayerMask::Of({Layer()});
    // With no image the camera is turned off below, but the parts are requested all the same.
    mCameraPreview->TargetTexture = _data->ProjectiveRawImage ? _data->ProjectiveRawImage->Target() : nullptr;
    mCameraPreview->SetEnabled(mCameraPreview->TargetTexture != nullptr);  // or it would draw over the screen
}

void CombatPreviewCarEntityLogic::RequestParts() {
    const CarLayout& layout = _data->CarPartList;
    const auto columnOf = [](const CarPartContainerBuildData& part) { return static_cast<float>(part.CorePivotInContainerGridIndex.x); };
    const auto [leftmost, rightmost] = std::ranges::minmax(layout, {}, columnOf);
    mTrsPartEntityNode->SetLocalRotation(NoRotation);
    // Centres the car by its pivot columns. If the first part is in column 4 and the columns run
    // from 0 to 5, the node goes to 4 - 2.5 = 1.5, and the pivots span -2.5 to 2.5.
    mTrsPartEntityNode->SetLocalPosition({0, 0, columnOf(layout.front()) - (columnOf(leftmost) + columnOf(rightmost)) / 2});

    // Subscribed before the first request, and each id is listed before its Show, so that a part
    // which is ready at once is not missed.
    _partShown = GameLuncherEntry::Event->Subscribe<ShowEntitySuccessEventArgs>([this](const auto& event) {
        auto* part = dynamic_cast<CombatBuildDragEntityLogic*>(event.Entity.Get());
        if (part && std::erase(mLoadedEnityIdList, part->Id()) > 0) AttachPart(*part);
    });
    for (const CarPartContainerBuildData& placed : layout) {
        const auto data = CombatBuildDragEntityData::Create(placed);
        // A part that the table lacks is left out, and the others keep their places.
        if (!data) continue;
        data->IsShowEnemyColor = _data->IsShowEnemyColor;
        mLoadedEnityIdList.push_back(data->Id());
        CombatBuildDragEntityLogic::Show(data, PreviewEntityGroup);
    }
}

void CombatPreviewCarEntityLogic::AttachPart(CombatBuildDragEntityLogic& part) {
    GameLuncherEntry::Entity->AttachEntity(part.Id(), Id(), mTrsPartEntityNode.Get());
    const Vec2 offset = part.Data().CorePivotInContainerPos - _data->CarPartList.front().CorePivotInContainerGridIndex;
    // Grid columns run along z and rows along y; x is the axis that the camera looks along.
    part.GetNode().SetLocalPosition({0, offset.y, offset.x});
    SceneObjectExtension::SetLayerRecursively(part.GetNode(), Layer());
    // Has to come before KeepInView, which reads the cells in their turned positions.
    part.TakeSavedDirection();
    KeepInView(part);
}

void CombatPreviewCarEntityLogic::KeepInView(const CombatBuildDragEntityLogic& part) {
    const Vec2 size = mCameraPreview->PixelSize();
    const Vec3 pivot = part.GetNode().LocalPosition() + mTrsPartEntityNode->LocalPosition();
    for (const CarPartGridData& cell : part.GetCarPartData().GetShapeActivatedGridDataList()) {
        const Vec2 reach = glm::abs(Vec2(pivot.z, pivot.y) + Vec2(cell.InternalPos)) + ViewMargin;
        // The size is compared with heights, so the width is scaled by the image's proportions. A
        // cell 3 across and 1 up reaches 3.85 and 1.85; in a 600 by 300 image the width needs
        // 1.925, which is the larger.
        mCameraPreview->OrthographicSize = std::max({mCameraPreview->OrthographicSize, reach.y, reach.x * size.y / size.x});
    }
}

}  // namespace rt::Combat
