/*
 * Keeps the board's occupancy in one flat list and converts between world positions, cells and
 * places in that list. The size comes from the visible board if the scene has one, otherwise from
 * the default. Adding a slot first takes it out of its old cell, so a slot is in one cell at most
 * and a search can stop at the first match.
 */
#include "race/builder/grid/SlotGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "race/builder/grid/SlotGridCreator.h"

namespace rt::VyRace {

void SlotGrid::OnStart() {
    const SlotGridCreator* creator = SlotGridCreator::TryInstance();
    // The visible board gives columns in x and rows in y, while a cell takes its row first.
    Resize(creator ? Vector3Int(int(creator->Size().y), int(creator->Size().x)) : BuilderConstant::BuilderGridVector3);
}

void SlotGrid::Resize(Vector3Int size) {
    _gridSize = size;
    for (int column = 0; column < size.z; ++column) {
        // This order must match Offset: with 7 rows, row 2 of column 3 is at 3 * 7 + 2 = 23.
        for (int row = 0; row < size.y; ++row) _grids.push_back({{row, column}, {}});
    }
}

Vector3Int SlotGrid::GetIndexByPosition(Vec3 position) const {
    const Vec3 cells = GetNode().InverseTransformPoint(position) / BuilderConstant::UnitSlotSize;
    // Floor rather than a plain cast, which would round -0.2 to 0 and put a point just off the
    // board into its first cell.
    return {int(std::floor(cells.y)), int(std::floor(cells.z))};
}

Vec3 SlotGrid::GetGridPositionByGridIndex(Vector3Int index) const {
    return GetNode().TransformPoint((Vec3(0, index.y, index.z) + Vec3(0, 0.5f, 0.5f)) * BuilderConstant::UnitSlotSize);
}

bool SlotGrid::IsOutOfRange(Vector3Int index) const {
    return index.y < 0 || index.z < 0 || index.y >= _gridSize.y || index.z >= _gridSize.z;
}

Slot* SlotGrid::GetSlotByIndex(Vector3Int index) const { return IsOutOfRange(index) ? nullptr : _grids[Offset(index)].Slot.Get(); }

const GridItem* SlotGrid::GetItemBySlot(const Slot& slot) const {
    const auto found = std::ranges::find_if(_grids, [&](const GridItem& item) { return item.Slot.Get() == &slot; });
    return found == _grids.end() ? nullptr : &*found;
}

std::array<Slot*, 4> SlotGrid::GetSlotAround(const Slot& slot) const {
    // Goes by where the node is now, not by the stored cell, so it also works for a slot that is
    // in no cell.
    const Vector3Int cell = GetIndexByPosition(slot.GetNode().Position());
    std::array<Slot*, 4> around{};
    std::ranges::transform(AllDirections, around.begin(), [&](Direction side) { return GetSlotByIndex(Neighbour(cell, side)); });
    return around;
}

void SlotGrid::AddSlotToIndex(Slot& slot, Vector3Int index) {
    // Checked before the removal, so a slot aimed off the board keeps its old cell.
    if (IsOutOfRange(index)) return;
    RemoveSlot(slot);
    _grids[Offset(index)].Slot = &slot;
}

Slot* SlotGrid::RemoveSlotFromIndex(Vector3Int index) {
    Slot* slot = GetSlotByIndex(index);
    if (slot) _grids[Offset(index)].Slot = nullptr;
    return slot;
}

bool SlotGrid::RemoveSlot(const Slot& slot) {
    const GridItem* item = GetItemBySlot(slot);
    return item && RemoveSlotFromIndex(item->Index);
}

}  // namespace rt::VyRace
