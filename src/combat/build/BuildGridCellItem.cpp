/*
 * Keeps the state of one board cell: which part stands on it, and which of its coloured planes
 * shows. When the car changes, the cells are first cleared and then marked again, so marks only
 * have to raise the colour. A used cell stores its part as well; a cell that a port merely faces
 * changes colour and nothing else.
 */
#include "combat/build/BuildGridCellItem.h"

#include "combat/build/BuildGridContainerCtrl.h"
#include "combat/build/parts/CombatBuildDragEntityLogic.h"
#include "engine/scene/Node.h"

namespace rt::Combat {
namespace {

// By child index, which is not the enum's order: child 1 shows for Used, child 2 for FacingPort.
constexpr std::array PlaneStates{CellColorState::Free, CellColorState::Used, CellColorState::FacingPort};

}  // namespace

void BuildGridCellItem::Init(IVec2 index) {
    mTrsChildRootNode = GetNode().Child(0);
    mGridInnerIndex = index;
    Clean();
    SetDisplayed(true);
}

void BuildGridCellItem::Clean() {
    mBeUsedRelation.reset();
    // Forced, because Free is the lowest state and could not replace another.
    SetColorState(CellColorState::Free, true);
}

Vec3 BuildGridCellItem::GetWorldPos(GridPivotPosTypeEnum anchor) const {
    const Vec3 corner = GetNode().Position();
    const Vec3 up{0, BuildGridContainerCtrl::GridCellSizeHeight, 0};
    const Vec3 right{0, 0, BuildGridContainerCtrl::GridCellSizeWidth};
    switch (anchor) {
        case GridPivotPosTypeEnum::LeftUp: return corner + up;
        case GridPivotPosTypeEnum::RightUp: return corner + up + right;
        case GridPivotPosTypeEnum::RightDown: return corner + right;
        case GridPivotPosTypeEnum::Center: return corner + (up + right) * 0.5f;
        case GridPivotPosTypeEnum::LeftDown: break;
    }
    return corner;
}

bool BuildGridCellItem::IsDisplayed() const { return mTrsChildRootNode && mTrsChildRootNode->IsActiveSelf(); }

void BuildGridCellItem::SetDisplayed(bool displayed) {
    if (mTrsChildRootNode) mTrsChildRootNode->SetActive(displayed);
}

void BuildGridCellItem::MarkGridBeUsed(CombatBuildDragEntityLogic& part, const CarPartGridData& shapeCell) {
    mBeUsedRelation = {&part, shapeCell};
    SetColorState(CellColorState::Used);
}

void BuildGridCellItem::SetColorState(CellColorState state, bool isForce) {
    // Example: a port may face a cell that another part fills. FacingPort ranks below Used, so the
    // cell stays Used whichever mark comes first.
    if (!isForce && state < mColorState) return;
    mColorState = state;
    if (!mTrsChildRootNode) return;
    for (int i = 0; i < std::ssize(PlaneStates); ++i) {
        if (Node* plane = mTrsChildRootNode->Child(i)) plane->SetActive(PlaneStates[i] == state);
    }
}

}  // namespace rt::Combat
