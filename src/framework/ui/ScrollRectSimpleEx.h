#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/controls/ScrollView.h"

namespace rt {

/// A list of any length shown with a screenful of cells, which are reused in a ring as it scrolls. The content's first
/// child is the cell that the others are cloned from. In a vertical list, position 1 is the start.
class ScrollRectSimpleEx : public ScrollView {
public:
    /// Shows a row of the data in a cell.
    using FillCell = std::function<void(int dataIndex, int cellIndex)>;

    /// Sizes are canvas units. Returns each cell's `T` by cell index; `Refresh` then fills them.
    template <class T>
    std::vector<T*> InitScrollRect(int dataCount, int cellWidth, int cellHeight, FillCell onScrollAction) {
        _cellSize = Vec2(cellWidth, cellHeight);
        mOnUpdatePosAction = std::move(onScrollAction);
        mIsInited = true;
        return AdjustDataCount<T>(dataCount);
    }

    template <class T>
    std::vector<T*> AdjustDataCount(int dataCount) {
        SetContentSize(dataCount);
        std::vector<T*> cells;
        for (const Handle<Node>& cell : mCachedCellArray) cells.push_back(cell->Get<T>());
        return cells;
    }

    /// Stops coasting and fills every cell anew.
    void Refresh(bool resetPos);
    void InstantlyDisplayToPos(float normalizedPos);
    /// Over `duration` seconds of fixed steps, unless the list is dragged or disabled first.
    void SlowScrollToPos(float normalizedPos, float duration);
    void StopSlowScroll() { mSlowAnimRoutine.Stop(); }

    void OnDrag(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void SetContentAnchoredPosition(Vec2 position) override;

    void SetContentSize(int dataCount);
    void DisplayDataCell(int dataIndex);
    int HeadIndex() const;
    int CellCount() const { return static_cast<int>(mCachedCellArray.size()); }
    Routine SlowScroll(float from, float to, float duration);

    bool mIsInited = false;
    int mMaxDataCount = 0;
    Vec2 _cellSize{1};
    std::vector<Handle<Node>> mCachedCellArray;
    FillCell mOnUpdatePosAction;
    int mCurHeadmostDataIndex = 0;
    RoutineHandle mSlowAnimRoutine;
};

}  // namespace rt
