#pragma once

#include <vector>

#include "race/builder/car/items/Item.h"

namespace rt::VyRace {

/// The items of one car.
class ItemManger {
public:
    /// In the order in which their blocks were shown.
    const std::vector<Handle<BlockItem>>& Items() const { return _items; }
    /// The item has its configuration by now.
    void AddItem(BlockItem& item);
    void Update(float dt);
    /// Fires the item, ready or not. All items of its block type then cool down for as long as it lasts.
    void EffectItem(BlockItem& item, CarBuilderEntity& target);
    /// Forgets the items; each is stopped by its own block.
    void Destroy() { _items.clear(); }

private:
    std::vector<Handle<BlockItem>> _items;
};

}  // namespace rt::VyRace
