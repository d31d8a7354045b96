/*
 * Shows a whole car in a view of its own. OnShow places the entity, aims the camera and requests a
 * drag entity for each part of the layout. The parts come in through the show event, where
 * AttachPart hangs them under the CarEntity node and KeepInView widens the camera until they fit.
 * _loadingEntityIds links these steps: it holds the ids that were requested but not yet attached,
 * and OnHide hides whatever is left in it.
 */
#include "combat/build/CombatPreviewCarEntityLogic.h"

#include <algorithm>

#include "combat/build/CombatBuildDragEntityLogic.h"
#include "combat/data/CombatAssetUtility.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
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
                                                                      CombatEnityGroup::Preview, CombatEntityPriority::Display, data);
    return data->Id();
}

void CombatPreviewCarEntityLogic::OnInit() {
    _cameraPreview = GetNode().FindInChildren<Camera>(true);
    _lightPreview = GetNode().FindInChildren<Light>(true);
    _partEntityNode = GetNode().Find("CarEntity");
    // Kept before KeepInView can widen the view, so that SetUpCamera starts each show from the
    // same size.
    if (_cameraPreview) _closestView = _cameraPreview->OrthographicSize;
}

void CombatPreviewCarEntityLogic::OnShow() {
    _data = DataAs<CombatPreviewCarEntityData>();
    CombatDefaultEntityLogic::OnShow();
    if (!_cameraPreview || !_lightPreview || !_partEntityNode)
        return Log::Error("'{}' needs a camera, a light and a CarEntity node.", EntityAssetName());
    GetNode().SetPosition(_data->WorldPos);
    SetUpCamera();
    // RequestParts and AttachPart measure from the first part of the list, so an empty list must
    // not get past here.
    if (_data->CarPartList.empty()) return Log::Error("A car without parts has no preview.");
    RequestParts();
}

void CombatPreviewCarEntityLogic::OnHide(bool isShutdown) {
    CombatDefaultEntityLogic::OnHide(isShutdown);
    _partShown.Reset();
    // Parts still loading would otherwise turn up with nothing left to attach them.
    for (const int entityId : std::exchange(_loadingEntityIds, {})) GameLuncherEntry::Entity->HideEntity(entityId);
    _data.reset();
}

void CombatPreviewCarEntityLogic::OnEntityUpdate(float elapseSeconds, float) {
    if (!_data->IsRotateDisplay || !_partEntityNode) return;
    const Quat turn = AngleAxis(TurnSpeed * elapseSeconds, Axis::Up);
    // The node stands off the root's axis to centre the car, so its position has to turn with its
    // rotation; otherwise the car would swing round its first part.
    _partEntityNode->SetLocalPosition(turn * _partEntityNode->LocalPosition());
    _partEntityNode->SetLocalRotation(glm::normalize(turn * _partEntityNode->LocalRotation()));
}

int CombatPreviewCarEntityLogic::Layer() const {
    return static_cast<int>(_data->IsFaceLeft ? CombatCollisionLayerEnum::CombatPlayerCar : CombatCollisionLayerEnum::CombatAICar);
}

void CombatPreviewCarEntityLogic::SetUpCamera() {
    const float side = _data->IsFaceLeft ? -1.0f : 1.0f;
    _cameraPreview->GetNode().SetLocalPosition({side * CameraDistance, 0, 0});
    _cameraPreview->GetNode().SetLocalRotation(FromEuler({0, side * -90, 0}));
    _cameraPreview->OrthographicSize = _closestView;
    _cameraPreview->CullingMask = _lightPreview->CullingMask = LayerMask::Of({Layer()});
    _cameraPreview->TargetTexture = _data->ProjectiveRawImage ? _data->ProjectiveRawImage->Target() : nullptr;
    _cameraPreview->SetEnabled(_cameraPreview->TargetTexture != nullptr);  // or it would draw over the screen
}

void CombatPreviewCarEntityLogic::RequestParts() {
    const CarLayout& layout = _data->CarPartList;
    const auto columnOf = [](const CarPartContainerBuildData& part) { return static_cast<float>(part.CorePivotInContainerGridIndex.x); };
    const auto [leftmost, rightmost] = std::ranges::minmax(layout, {}, columnOf);
    _partEntityNode->SetLocalRotation(NoRotation);
    // Brings the middle of the outermost pivot columns to z 0. With the first part in column 2 and
    // the rest between 1 and 5, the node goes to 2 - 3 = -1 and the pivots run from -2 to 2.
    _partEntityNode->SetLocalPosition({0, 0, columnOf(layout.front()) - (columnOf(leftmost) + columnOf(rightmost)) / 2});

    _partShown = GameLuncherEntry::Event->Subscribe<ShowEntitySuccessEventArgs>([this](const auto& event) {
        auto* part = dynamic_cast<CombatBuildDragEntityLogic*>(event.Entity.Get());
        // The event also reports entities of others, so only ids on this list are taken, each of
        // them once.
        if (part && std::erase(_loadingEntityIds, part->Id()) > 0) AttachPart(*part);
    });
    for (const CarPartContainerBuildData& placed : layout) {
        const auto data = CombatBuildDragEntityData::Create(placed);
        if (!data) continue;
        data->IsShowEnemyColor = _data->IsShowEnemyColor;
        _loadingEntityIds.push_back(data->Id());
        CombatBuildDragEntityLogic::Show(data, CombatEnityGroup::Preview);
    }
}

void CombatPreviewCarEntityLogic::AttachPart(CombatBuildDragEntityLogic& part) {
    GameLuncherEntry::Entity->AttachEntity(part.Id(), Id(), _partEntityNode.Get());
    // Measured from the layout's first entry, not from a loaded entity, so the parts may arrive in
    // any order.
    const Vec2 offset = part.Data().CorePivotInContainerPos - _data->CarPartList.front().CorePivotInContainerGridIndex;
    part.GetNode().SetLocalPosition({0, offset.y, offset.x});
    SceneObjectExtension::SetLayerRecursively(part.GetNode(), Layer());
    part.TakeSavedDirection();
    KeepInView(part);
}

void CombatPreviewCarEntityLogic::KeepInView(const CombatBuildDragEntityLogic& part) {
    const Vec2 size = _cameraPreview->PixelSize();
    const Vec3 pivot = part.GetNode().LocalPosition() + _partEntityNode->LocalPosition();
    for (const CarPartGridData& cell : part.GetCarPartData().GetShapeActivatedGridDataList()) {
        // The distance from the view's centre to the far side of the cell. A cell 2 across and 1
        // up reaches 2.85 and 1.85; in an 800 by 400 image the width needs 2.85 * 400 / 800 =
        // 1.425, so the height decides and the size becomes at least 1.85.
        const Vec2 reach = glm::abs(Vec2(pivot.z, pivot.y) + Vec2(cell.InternalPos)) + ViewMargin;
        _cameraPreview->OrthographicSize = std::max({_cameraPreview->OrthographicSize, reach.y, reach.x * size.y / size.x});
    }
}

}  // namespace rt::Combat
