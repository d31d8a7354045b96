/*
 * Finds the visible cell for a row and column and sets its colour. The cells are numbered in the
 * order in which the node search returns them, so the scene must list them row by row. SlotGrid
 * numbers its cells column by column, so places in the two lists are not interchangeable.
 */
#include "race/builder/grid/SlotGridCreator.h"

#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

void SlotGridCreator::Init() {
    const auto items = GetNode().FindAllInChildren<GridCreatorItem>();
    _itemsArray.assign(items.begin(), items.end());
}

GridCreatorItem* SlotGridCreator::ItemAt(Vector3Int index) const {
    const int columns = int(_size.x);
    // With 7 columns, row 2 of column 3 is 3 + 2 * 7 = 17.
    const int number = index.z + index.y * columns;
    // The column needs its own upper bound, or column 7 of row 0 would land on the first cell of
    // row 1. The item count bounds the row.
    const bool onBoard = index.z >= 0 && index.z < columns && index.y >= 0 && number < std::ssize(_itemsArray);
    return onBoard ? _itemsArray[std::size_t(number)].Get() : nullptr;
}

void SlotGridCreator::ClearColor() {
    for (const Handle<GridCreatorItem>& item : _itemsArray) {
        if (item) item->EnableWhite();
    }
}

void SlotGridCreator::SetItemWhite(Vector3Int index) {
    if (GridCreatorItem* item = ItemAt(index)) item->EnableWhite();
}

void SlotGridCreator::SetItemBlue(Vector3Int index) {
    if (GridCreatorItem* item = ItemAt(index)) item->EnableBlue();
}

void SlotGridCreator::SetItemGreen(Vector3Int index) {
    if (GridCreatorItem* item = ItemAt(index)) item->EnableGreen();
}

Node* SlotGridCreator::GetItemTransform(int column, int row) const {
    // The arguments swap places here, because a cell takes its row first.
    GridCreatorItem* item = ItemAt({row, column});
    return item ? &item->GetNode() : nullptr;
}

void SlotGridCreator::Describe(Fields& fields) { fields("Size", _size); }

}  // namespace rt::VyRace
