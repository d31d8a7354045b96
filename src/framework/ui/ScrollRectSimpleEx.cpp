/*
 * Scrolls a long list by moving a few cells along a content area sized for the whole data.
 * SetContentSize makes the cells, Refresh fills them all, and SetContentAnchoredPosition then
 * refills just the rows that a move brings in. Both rely on mCurHeadmostDataIndex, the first row
 * in view, and on a row's cell being its index modulo the number of cells.
 */
#include "framework/ui/ScrollRectSimpleEx.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/ui/RectTransform.h"

namespace rt {
namespace {

/// One may be cut off at either end of the viewport.
constexpr int SpareCells = 2;

}  // namespace

void ScrollRectSimpleEx::SetContentSize(int dataCount) {
    if (!mIsInited) return Log::Error("ScrollRectSimpleEx 还未初始化");
    Node* firstCell = Content ? Content->GetNode().Child(0) : nullptr;
    if (!firstCell) return Log::Error("The list '{}' has no cell to copy.", GetNode().Path());

    mMaxDataCount = std::max(dataCount, 0);
    const int axis = Horizontal ? 0 : 1;
    Vec2 size = _cellSize;
    size[axis] *= static_cast<float>(mMaxDataCount);
    // The pivot and anchors lie at the left or top edge, so an offset of zero shows row 0 and the
    // content grows away from it.
    Content->SetPivot(Horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    Content->SetAnchors(Horizontal ? Vec2(0, 0) : Vec2(0, 1), Horizontal ? Vec2(0, 1) : Vec2(1, 1));
    Content->SetSize(size);

    // A viewport of 500 with cells of 120 gives 4 + 2 = 6 cells, or 3 if there are just 3 rows.
    const int cellCount = std::min(static_cast<int>(Viewport().Size()[axis] / _cellSize[axis]) + SpareCells, mMaxDataCount);
    Node& content = Content->GetNode();
    while (content.ChildCount() < cellCount) firstCell->Clone(&content);
    mCachedCellArray.clear();
    for (int index = 0; index < content.ChildCount(); ++index) {
        // Cells left from a longer list are kept but hidden, and stay out of the ring.
        content.Child(index)->SetActive(index < cellCount);
        if (index < cellCount) mCachedCellArray.emplace_back(content.Child(index));
    }
}

int ScrollRectSimpleEx::HeadIndex() const {
    const Vec2 offset = Content->AnchoredPosition();
    // Content moves left or up as the list advances, hence the sign change for x. A vertical
    // offset of 250 with cells of 100 gives row 2.
    return static_cast<int>(Horizontal ? -offset.x / _cellSize.x : offset.y / _cellSize.y);
}

void ScrollRectSimpleEx::DisplayDataCell(int dataIndex) {
    // With 6 cells, row 8 goes to slot 2, which row 2 has left. The callers' loops are empty when
    // there are no cells, so this never divides by zero.
    const int slot = dataIndex % CellCount();
    Node& cell = *mCachedCellArray[slot];
    cell.SetName(fmt::format("{0}_{1}", dataIndex, slot));
    cell.SetActive(dataIndex < mMaxDataCount);
    if (dataIndex >= mMaxDataCount) return;
    const auto row = static_cast<float>(dataIndex);
    cell.SetLocalPosition(Horizontal ? Vec3(row * _cellSize.x, 0, 0) : Vec3(0, -row * _cellSize.y, 0));
    if (mOnUpdatePosAction) mOnUpdatePosAction(dataIndex, slot);
}

void ScrollRectSimpleEx::Refresh(bool resetPos) {
    StopMovement();
    if (!Content) return;
    if (resetPos) Content->SetAnchoredPosition(Vec2(0));
    mCurHeadmostDataIndex = HeadIndex();
    // Runs past the end of the data on purpose, because DisplayDataCell hides the cells that have
    // no row.
    for (int row = std::max(mCurHeadmostDataIndex, 0); row < mCurHeadmostDataIndex + CellCount(); ++row) DisplayDataCell(row);
}

void ScrollRectSimpleEx::SetContentAnchoredPosition(Vec2 position) {
    ScrollView::SetContentAnchoredPosition(position);
    if (mCachedCellArray.empty()) return;
    // The head is read after the base call has moved the content. Going from head 2 to 3 with 6
    // cells, rows 3 to 7 keep their cells and row 8 alone is filled.
    const int oldHead = std::exchange(mCurHeadmostDataIndex, HeadIndex());
    for (int row = std::max(mCurHeadmostDataIndex, 0); row < std::min(mCurHeadmostDataIndex + CellCount(), mMaxDataCount); ++row) {
        if (row < oldHead || row >= oldHead + CellCount()) DisplayDataCell(row);
    }
}

void ScrollRectSimpleEx::InstantlyDisplayToPos(float normalizedPos) {
    if (Horizontal) {
        SetHorizontalNormalizedPosition(normalizedPos);
    } else {
        SetVerticalNormalizedPosition(normalizedPos);
    }
    Refresh(false);
}

void ScrollRectSimpleEx::SlowScrollToPos(float normalizedPos, float duration) {
    // An older animation must end first, or both would set the position.
    StopSlowScroll();
    mSlowAnimRoutine = StartRoutine(SlowScroll(NormalizedPosition()[Horizontal ? 0 : 1], normalizedPos, duration));
}

Routine ScrollRectSimpleEx::SlowScroll(float from, float to, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::FixedDelta) {
        InstantlyDisplayToPos(glm::mix(from, to, elapsed / duration));
        co_await FixedStep();
    }
    // Lands exactly on the target, whatever the step size, and at once when the duration is zero
    // or less.
    InstantlyDisplayToPos(to);
}

void ScrollRectSimpleEx::OnDrag(const PointerEvent& event) {
    StopSlowScroll();
    ScrollView::OnDrag(event);
}

void ScrollRectSimpleEx::OnDisable() {
    StopSlowScroll();
    ScrollView::OnDisable();
}

}  // namespace rt
