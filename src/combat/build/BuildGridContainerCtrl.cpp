/*
 * Lays the board's cells out as child nodes and converts between cell indexes, child indexes and
 * world points. A cell's place in the child list fixes its index, name and position, so all of
 * these follow from one number. Whether the outer ring counts depends on a flag that also decides
 * which cells are displayed.
 */
#include "combat/build/BuildGridContainerCtrl.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace rt::Combat {
namespace {

using Board = BuildGridContainerCtrl;

// Rows are filled from the bottom, left to right: child 10 is cell (2, 1), as 10 % 8 = 2 and 10 /
// 8 = 1.
IVec2 IndexOfChild(int child) { return {child % Board::MaxColumnCount, child / Board::MaxColumnCount}; }

/// Of a cell's lower left corner, from the board's.
Vec3 OffsetOf(Vec2 index) { return {0, index.y * Board::GridCellSizeHeight, index.x * Board::GridCellSizeWidth}; }

bool IsOnBoard(IVec2 index, int margin) {
    return index.x >= margin && index.y >= margin && index.x < Board::MaxColumnCount - margin && index.y < Board::MaxRowCount - margin;
}

}  // namespace

void BuildGridContainerCtrl::Init() {
    mIsShowFullGrid = false;
    TidyGridCells();
    for (int i = 0; i < CellCount; ++i) {
        if (mRecordGridCellItemArray[i]) mRecordGridCellItemArray[i]->Init(IndexOfChild(i));
    }
}

void BuildGridContainerCtrl::TidyGridCells() {
    Node& board = GetNode();
    // The cell array then stays empty, which is why its users check each handle.
    if (board.ChildCount() == 0) return Log::Error("The board '{}' has no cell to copy.", board.Name());
    while (board.ChildCount() < CellCount) board.Child(0)->Clone(&board);
    // From the last down, so the indexes of those still to go do not shift.
    for (int i = board.ChildCount() - 1; i >= CellCount; --i) board.Child(i)->Destroy();

    for (int i = 0; i < CellCount; ++i) {
        const IVec2 index = IndexOfChild(i);
        Node& cell = *board.Child(i);
        cell.SetName(fmt::format("Grid({:02}_{:02})", index.x, index.y));
        cell.SetLocalPosition(OffsetOf(index));
        cell.SetActive(true);
        mRecordGridCellItemArray[i] = &cell.GetOrAdd<BuildGridCellItem>();
    }
}

void BuildGridContainerCtrl::SetOutermostGridActivatedState(bool isShow) {
    mIsShowFullGrid = isShow;
    for (const auto& cell : mRecordGridCellItemArray) {
        if (cell) cell->SetDisplayed(IsInActivatedContainerRange(cell->GridInnerIndex()));
    }
}

void BuildGridContainerCtrl::Clean() {
    for (const auto& cell : mRecordGridCellItemArray) {
        if (cell) cell->Clean();
    }
}

BuildGridCellItem* BuildGridContainerCtrl::GetGridCellItem(IVec2 index) const {
    // Margin 0: cells of the hidden ring are found too. Whether a part may stand there is for
    // IsInActivatedContainerRange to say.
    return IsOnBoard(index, 0) ? mRecordGridCellItemArray[GetChildIndexByXY(index.x, index.y)].Get() : nullptr;
}

Vec3 BuildGridContainerCtrl::GetGridCellWorldPos(IVec2 index) const { return GetNode().Position() + OffsetOf(Vec2(index) + 0.5f); }

std::optional<IVec2> BuildGridContainerCtrl::WorldPosToGridInnerIndex(Vec3 worldPos) const {
    const Vec3 offset = worldPos - GetNode().Position();
    const Vec2 cells{offset.z / GridCellSizeWidth, offset.y / GridCellSizeHeight};
    // Tested before the conversion, which cuts towards zero: -0.4 would become column 0 and pass
    // as on the board.
    if (cells.x < 0 || cells.y < 0 || cells.x >= MaxColumnCount || cells.y >= MaxRowCount) return {};
    const IVec2 index(cells);
    return IsInActivatedContainerRange(index) ? std::optional(index) : std::nullopt;
}

// With the ring hidden, x and y run from 1 to 6, otherwise from 0 to 7.
bool BuildGridContainerCtrl::IsInActivatedContainerRange(IVec2 index) const { return IsOnBoard(index, mIsShowFullGrid ? 0 : 1); }

}  // namespace rt::Combat
