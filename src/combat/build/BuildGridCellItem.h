#pragma once

#include <array>
#include <optional>

#include "combat/build/parts/CarPartGridData.h"
#include "engine/scene/Component.h"

namespace rt::Combat {

class CombatBuildDragEntityLogic;

enum class GridPivotPosTypeEnum { LeftUp, RightUp, RightDown, LeftDown, Center };

/// In rising order of precedence: white, green, blue.
enum class CellColorState { Free, FacingPort, Used };

/// A part, and the cell of its shape that stands on a board cell.
struct RelationOfBuildGridWithShapeGrid {
    Handle<CombatBuildDragEntityLogic> EntityLogic;
    CarPartGridData ShapeGridData;
};

/// One cell of the board. Its origin is its lower left corner; its first child holds a white, a blue and a green plane.
class BuildGridCellItem : public Component {
public:
    void Init(IVec2 index);
    void Clean();

    IVec2 GridInnerIndex() const { return mGridInnerIndex; }
    Vec3 GetWorldPos(GridPivotPosTypeEnum anchor) const;

    bool IsDisplayed() const;
    void SetDisplayed(bool displayed);

    bool GridCellBeUsed() const { return mBeUsedRelation.has_value(); }
    const std::optional<RelationOfBuildGridWithShapeGrid>& GetBeUsedRelation() const { return mBeUsedRelation; }
    void MarkGridBeUsed(CombatBuildDragEntityLogic& part, const CarPartGridData& shapeCell);
    /// An open port faces this cell.
    void MarkGridBeLinked() { SetColorState(CellColorState::FacingPort); }

    CellColorState ColorState() const { return mColorState; }
    /// Unless forced, a state never gives way to a lower one.
    void SetColorState(CellColorState state, bool isForce = false);

private:
    Handle<Node> mTrsChildRootNode;
    IVec2 mGridInnerIndex{0};
    std::optional<RelationOfBuildGridWithShapeGrid> mBeUsedRelation;
    CellColorState mColorState = CellColorState::Free;
};

}  // namespace rt::Combat
