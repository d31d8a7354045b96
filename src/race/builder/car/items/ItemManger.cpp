/*
 * Readies, cools down and fires a car's items through handles, passing over those that are gone.
 */
#include "race/builder/car/items/ItemManger.h"

namespace rt::VyRace {

void ItemManger::AddItem(BlockItem& item) {
    _items.emplace_back(&item);
    item.Init();
}

void ItemManger::Update(float dt) {
    for (const auto& item : _items) {
        if (item) item->OnItemUpdate(dt);
    }
}

void ItemManger::EffectItem(BlockItem& item, CarBuilderEntity& target) {
    item.StartEffect(target);
    for (const auto& other : _items) {
        // With a duration of 4, the listed items of that type, the fired one included, get a
        // cooldown of 4, whatever their configured Cd.
        if (other && item.Config() && other->Config()->Type == item.Config()->Type) other->ResetCd(item.Duration());
    }
}

}  // namespace rt::VyRace
