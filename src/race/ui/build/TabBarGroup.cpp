/*
 * Turns taps on the tabs into one selection and reports it. SetSelect updates the items, stores
 * the visit and then emits.
 */
#include "race/ui/build/TabBarGroup.h"

#include <fmt/core.h>

#include "engine/storage/Storage.h"

namespace rt::VyRace {
namespace {

// The key holds only the position, such as "TabBarGroup2", so reordering the tabs would hand their
// visits to others.
std::string VisitedKey(int index) { return fmt::format("TabBarGroup{0}", index); }

}  // namespace

void TabBarGroup::OnCreate() {
    Instance = this;
    for (TabBarItem* item : GetNode().FindAllInChildren<TabBarItem>(true)) {
        // The size before the item is added is its index.
        item->TabBarItemSelectChangeEvent.Listen(*this, [this, index = int(_items.size())] { SetSelect(index); });
        _items.emplace_back(item);
    }
}

TabBarItem* TabBarGroup::ItemAt(int index) const {
    return index >= 0 && index < std::ssize(_items) ? _items[std::size_t(index)].Get() : nullptr;
}

void TabBarGroup::SetSelect(int index) {
    const TabBarItem* chosen = ItemAt(index);
    if (!chosen) return;
    for (const Handle<TabBarItem>& item : _items) {
        if (item) item->SetSelect(item == chosen);
    }
    Storage::Prefs().SetInt(VisitedKey(index), 1);
    // Set before emitting, because listeners read CurrentSelectIndex.
    _currentIndex = index;
    TabBarGroupSelectChangeEvent.Emit(index);
}

void TabBarGroup::ActiveItemNewTip(int index, bool active) {
    if (TabBarItem* item = ItemAt(index)) item->ActiveNewTip(index > 0 && (active || Storage::Prefs().GetInt(VisitedKey(index)) == 0));
}

}  // namespace rt::VyRace
