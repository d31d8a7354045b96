#pragma once

#include <memory>
#include <vector>

#include "combat/CombatEntity.h"
#include "combat/build/parts/CarPartShapeData.h"
#include "combat/data/CarLayout.h"
#include "combat/data/CombatRows.h"
#include "engine/core/Signal.h"

namespace rt {
class Drawable;
}

namespace rt::Combat {

struct CombatCarPartLvDataChangedEventArgs;

/// Its type id is the part-level id.
class CombatBuildDragEntityData : public CombatDefaultEntityData {
public:
    int DirectionValue = 0;
    IVec2 CorePivotInContainerPos{0};
    bool IsShowEnemyColor = false;
    /// Never null; held here because the entity outlives the table by a frame.
    std::shared_ptr<const DRCarPartAttrConfig> PartAttrConfig;

    /// Null, with a warning, for a part that the table lacks.
    static std::shared_ptr<CombatBuildDragEntityData> Create(const CarPartContainerBuildData& placed);
    explicit CombatBuildDragEntityData(std::shared_ptr<const DRCarPartAttrConfig> row);

    std::string GetEntityAssetPath() const;
};

/// A part outside the fight: on the board, under the finger or in a preview. It follows level-ups while shown.
class CombatBuildDragEntityLogic : public CombatDefaultEntityLogic {
public:
    static void Show(const std::shared_ptr<CombatBuildDragEntityData>& data, const std::string& groupName);

    CombatBuildDragEntityData& Data() const { return *_data; }
    const DRCarPartAttrConfig& Row() const { return *_data->PartAttrConfig; }
    CarPartShapeData& GetCarPartData() const { return GetNode().GetOrAdd<CarPartShapeData>(); }
    /// Where and how it stands now.
    CarPartContainerBuildData Placement() const;

    void SetWorldPos(Vec3 position);
    void FollowFingerPos(Vec2 screenPos);
    /// Turns the shape, and at once the model, to the direction in the data.
    void TakeSavedDirection();
    /// Turns the model to the direction that the shape has.
    void UpdateDisplayDirectionFrom(bool useAnim);
    /// Shows the model of the part's level, and only that.
    void DisplayMesh();
    /// A part that is not linked to the main body is grey.
    void SetLinkedColor(bool isLinked);

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    void OnPartLvDataChangedEvent(const CombatCarPartLvDataChangedEventArgs& event);

    std::shared_ptr<CombatBuildDragEntityData> _data;
    std::vector<Handle<Drawable>> mShowRenderArray;
    bool _isLinked = true;
    Subscription _levelChanged;
};

}  // namespace rt::Combat
