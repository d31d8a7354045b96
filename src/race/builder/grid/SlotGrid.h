#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "race/builder/grid/Slot.h"
#include "shell/util/SceneSingleton.h"

namespace rt::VyRace {

struct GridItem {
    Vector3Int Index;
    Handle<VyRace::Slot> Slot;  ///< none while the cell is free
};

/// Knows which slot is in which cell of the board. The cells lie in its node's y-z plane, from the origin up and forward.
class SlotGrid : public SceneSingleton<SlotGrid> {
public:
    Vector3Int GridSize() const { return _gridSize; }
    /// Column by column, each from the bottom up.
    const std::vector<GridItem>& Grids() const { return _grids; }

    /// The cell that holds a world position; it may lie off the board.
    Vector3Int GetIndexByPosition(Vec3 position) const;
    /// The centre of a cell, world space.
    Vec3 GetGridPositionByGridIndex(Vector3Int index) const;
    Vec3 GetGridPositionByPosition(Vec3 position) const { return GetGridPositionByGridIndex(GetIndexByPosition(position)); }
    bool IsOutOfRange(Vector3Int index) const;

    /// Null for a free cell and off the board.
    Slot* GetSlotByIndex(Vector3Int index) const;
    /// Null when the slot is in no cell.
    const GridItem* GetItemBySlot(const Slot& slot) const;
    /// What is next to the cell under the slot, by `Direction`; null where there is nothing.
    std::array<Slot*, 4> GetSlotAround(const Slot& slot) const;

    /// Moves the slot there from any other cell. Does nothing off the board.
    void AddSlotToIndex(Slot& slot, Vector3Int index);
    /// Returns what was there.
    Slot* RemoveSlotFromIndex(Vector3Int index);
    /// False when the slot was in no cell.
    bool RemoveSlot(const Slot& slot);

private:
    void OnStart() override;
    void Resize(Vector3Int size);
    std::size_t Offset(Vector3Int index) const { return std::size_t(index.z * _gridSize.y + index.y); }

    Vector3Int _gridSize;  ///< no cells until the first frame
    std::vector<GridItem> _grids;
};

}  // namespace rt::VyRace
