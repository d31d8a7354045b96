#pragma once

#include <vector>

#include "race/ui/build/TabBarItem.h"

namespace rt::VyRace {

/// Keeps one of the tabs below it selected, and remembers for good which have been looked at.
class TabBarGroup : public Component {
public:
    /// The one created last.
    static inline Handle<TabBarGroup> Instance;

    /// With the tab's index, also when that is selected again.
    Signal<int> TabBarGroupSelectChangeEvent;

    int CurrentSelectIndex() const { return _currentIndex; }
    void SetSelect(int index);
    /// A tab that was never selected has a dot anyway, and the first tab never has one.
    void ActiveItemNewTip(int index, bool active);

private:
    void OnCreate() override;
    TabBarItem* ItemAt(int index) const;

    std::vector<Handle<TabBarItem>> _items;
    int _currentIndex = 0;
};

}  // namespace rt::VyRace
