/*
 * Runs a car part outside the fight, from its table row to the model on screen. Create turns a
 * saved placement into data, Show requests the entity with it, and OnShow picks the model for the
 * row's level. The direction lives in two places, the shape's cells and the data, and OnShow turns
 * neither, so whoever shows a part calls TakeSavedDirection once it is there.
 */
#include "combat/build/parts/CombatBuildDragEntityLogic.h"

#include "combat/CombatEvents.h"
#include "combat/build/BuildGridMgr.h"
#include "combat/build/parts/CarPartModel.h"
#include "combat/data/CombatAssetUtility.h"
#include "engine/core/Log.h"
#include "engine/physics/bodies/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/components/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/data/DataTableComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::Combat {
namespace {

constexpr float TurnSeconds = 0.2f;

}  // namespace

std::shared_ptr<CombatBuildDragEntityData> CombatBuildDragEntityData::Create(const CarPartContainerBuildData& placed) {
    auto row = GameLuncherEntry::DataTable->GetDataRow<DRCarPartAttrConfig>(placed.CarPartLvId);
    if (!row) {
        Log::Warning("Can not find car part '{}' in the data table.", placed.CarPartLvId);
        return nullptr;
    }
    auto data = std::make_shared<CombatBuildDragEntityData>(std::move(row));
    data->CorePivotInContainerPos = placed.CorePivotInContainerGridIndex;
    // A saved direction may lie outside 0 to 3; -1 becomes 3.
    data->DirectionValue = WrapDirection(placed.DirectionValue);
    return data;
}

// The base is initialised first, so the id is read before the row is moved into the member.
CombatBuildDragEntityData::CombatBuildDragEntityData(std::shared_ptr<const DRCarPartAttrConfig> row)
    : CombatDefaultEntityData(row->Id), PartAttrConfig(std::move(row)) {}

std::string CombatBuildDragEntityData::GetEntityAssetPath() const {
    return CombatAssetUtility::GetCarPartTemplateAsset(PartAttrConfig->TypeId());
}

void CombatBuildDragEntityLogic::Show(const std::shared_ptr<CombatBuildDragEntityData>& data, const std::string& groupName) {
    GameLuncherEntry::Entity->ShowEntity<CombatBuildDragEntityLogic>(data->Id(), data->GetEntityAssetPath(), groupName,
                                                                     CombatEntityPriority::Display, data);
}

void CombatBuildDragEntityLogic::OnInit() {
    for (Body* body : GetNode().FindAllInChildren<Body>(true)) body->SetUseGravity(false);
    for (Collider* collider : GetNode().FindAllInChildren<Collider>(true)) collider->SetEnabled(false);
}

void CombatBuildDragEntityLogic::OnShow() {
    _data = DataAs<CombatBuildDragEntityData>();
    CombatDefaultEntityLogic::OnShow();
    // Set before DisplayMesh, which colours the model by it; an earlier show may have left it
    // false.
    _isLinked = true;
    DisplayMesh();
    _levelChanged = GameLuncherEntry::Event->Subscribe<CombatCarPartLvDataChangedEventArgs>(
        [this](const auto& event) { OnPartLvDataChangedEvent(event); });
}

void CombatBuildDragEntityLogic::OnHide(bool isShutdown) {
    _levelChanged.Reset();
    GetNode().KillTweens();
    // Turns the cells back to the way they are modelled, so that the next show does not start from
    // this part's direction.
    GetCarPartData().ResetDirectionToRight();
    CombatDefaultEntityLogic::OnHide(isShutdown);
}

CarPartContainerBuildData CombatBuildDragEntityLogic::Placement() const {
    // The direction comes from the shape, since the data follows only when the display is updated.
    return {Row().Id, _data->CorePivotInContainerPos, GetCarPartData().DirectionValue};
}

void CombatBuildDragEntityLogic::SetWorldPos(Vec3 position) { GetNode().SetPosition(position); }

void CombatBuildDragEntityLogic::FollowFingerPos(Vec2 screenPos) {
    if (BuildGridMgr::Instance) SetWorldPos(BuildGridMgr::Instance->GetWorldPos(screenPos));
}

void CombatBuildDragEntityLogic::TakeSavedDirection() {
    // The shape has to turn first: the update below copies its direction into the data and would
    // overwrite the saved one.
    GetCarPartData().ClockwiseSpinToDirection(_data->DirectionValue);
    UpdateDisplayDirectionFrom(false);
}

void CombatBuildDragEntityLogic::UpdateDisplayDirectionFrom(bool useAnim) {
    const CarPartShapeData& shape = GetCarPartData();
    _data->DirectionValue = shape.DirectionValue;
    // A turn that is still running would go on towards the old angle.
    GetNode().KillTweens();
    if (useAnim)
        GetNode().TweenLocalRotation(shape.DirectionAngles(), TurnSeconds);
    else
        GetNode().SetLocalRotation(FromEuler(shape.DirectionAngles()));
}

void CombatBuildDragEntityLogic::DisplayMesh() {
    // Stays empty when the template has no model for the level, and the colouring then does
    // nothing.
    mShowRenderArray.clear();
    if (const Node* model = ShowCarPartLevel(GetNode(), Row().Level, _data->IsShowEnemyColor)) {
        for (Drawable* drawable : model->FindAllInChildren<Drawable>(true)) mShowRenderArray.emplace_back(drawable);
    }
    SetLinkedColor(_isLinked);
}

void CombatBuildDragEntityLogic::SetLinkedColor(bool isLinked) {
    _isLinked = isLinked;
    for (const auto& drawable : mShowRenderArray) {
        if (drawable) drawable->Properties.Lost = isLinked ? 0.0f : 1.0f;
    }
}

void CombatBuildDragEntityLogic::OnPartLvDataChangedEvent(const CombatCarPartLvDataChangedEventArgs& event) {
    if (event.PartType != Row().PartType || event.PartId != Row().PartId) return;
    auto row =
        DataTableExtensionCombat::GetCarPartAttrConfigData(*GameLuncherEntry::DataTable, event.PartType, event.PartId, event.NewLevel);
    // Without a row for the new level the part keeps its present one.
    if (!row) return;
    // Kept equal to the row's id, which has to be read before the row is moved away.
    _data->TypeId = row->Id;
    _data->PartAttrConfig = std::move(row);
    DisplayMesh();
}

}  // namespace rt::Combat
