#pragma once

#include <array>

#include "combat/build/BuildGridCellItem.h"

namespace rt::Combat {

/// The board: 8 by 8 cells, upright in the world's y-z plane. Cell (x, y) lies x to the right (world z) and y up.
class BuildGridContainerCtrl : public Component {
public:
    static constexpr int MaxRowCount = 8;
    static constexpr int MaxColumnCount = 8;
    static constexpr float GridCellSizeWidth = 1;   ///< along world z
    static constexpr float GridCellSizeHeight = 1;  ///< along world y

    static constexpr int GetChildIndexByXY(int x, int y) { return x + y * MaxColumnCount; }

    /// Lays the cells out and clears them.
    void Init();
    /// Makes the node's children the 64 cells, copying the first for those that are missing.
    void TidyGridCells();
    /// The outer ring of cells takes parts only while it is shown.
    void SetOutermostGridActivatedState(bool isShow);
    void Clean();

    /// Null off the board.
    BuildGridCellItem* GetGridCellItem(IVec2 index) const;
    /// The centre of a cell.
    Vec3 GetGridCellWorldPos(IVec2 index) const;
    /// The active cell under a point, if there is one. The point's x plays no part.
    std::optional<IVec2> WorldPosToGridInnerIndex(Vec3 worldPos) const;
    bool IsInActivatedContainerRange(IVec2 index) const;

private:
    static constexpr int CellCount = MaxRowCount * MaxColumnCount;

    bool mIsShowFullGrid = false;
    std::array<Handle<BuildGridCellItem>, CellCount> mRecordGridCellItemArray;
};

}  // namespace rt::Combat
