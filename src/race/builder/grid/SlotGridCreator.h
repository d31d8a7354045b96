#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "race/builder/grid/GridCreatorItem.h"
#include "race/builder/grid/Vector3Int.h"
#include "shell/util/SceneSingleton.h"

namespace rt::VyRace {

/// The visible board. Its cells are the `GridCreatorItem`s below it, row by row from the bottom.
class SlotGridCreator : public SceneSingleton<SlotGridCreator> {
public:
    /// Columns and rows.
    Vec2 Size() const { return _size; }

    /// Collects the cells. Until then, and off the board, the operations below do nothing.
    void Init();

    void ClearColor();
    void SetItemWhite(Vector3Int index);
    void SetItemBlue(Vector3Int index);
    void SetItemGreen(Vector3Int index);
    /// The node at the low corner of a cell, or null.
    Node* GetItemTransform(int column, int row) const;

    void Describe(Fields& fields) override;

private:
    GridCreatorItem* ItemAt(Vector3Int index) const;

    Vec2 _size{0};
    std::vector<Handle<GridCreatorItem>> _itemsArray;
};

}  // namespace rt::VyRace
