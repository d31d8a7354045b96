#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace rt {

/// Where an item stands in a `StirList`.
struct StirMark {
    bool IsIn = false;
    std::uint32_t Rank = 0;  ///< its place among all items, stirred or not
};

/// The items of a longer list that the passes over it have to visit, in that list's order. Most of a course lies still, and
/// passing over what lies still costs memory traffic; an item is stirred when something may have changed it, and dropped
/// when it has nothing left to do.
template <class T, StirMark T::*Mark>
class StirList {
public:
    /// From now on, until it is dropped. One that a pass has already gone by waits for the next pass, as in a pass over all.
    void Stir(T& item) {
        StirMark& mark = item.*Mark;
        if (std::exchange(mark.IsIn, true)) return;
        const auto at = std::ranges::upper_bound(_items, mark.Rank, {}, [](const T* each) { return (each->*Mark).Rank; });
        if (_next && static_cast<std::size_t>(at - _items.begin()) < *_next) ++*_next;
        _items.insert(at, &item);
    }

    void Remove(T& item) {
        if (!std::exchange((item.*Mark).IsIn, false)) return;
        const auto at = std::ranges::find(_items, &item);
        if (_next && static_cast<std::size_t>(at - _items.begin()) < *_next) --*_next;
        _items.erase(at);
    }

    /// Takes the order of all items, each of them a pointer.
    template <class TAll>
    void Rank(const TAll& all) {
        std::uint32_t rank = 0;
        for (const auto& each : all) ((*each).*Mark).Rank = rank++;
        std::ranges::sort(_items, {}, [](const T* each) { return (each->*Mark).Rank; });
    }

    /// Also visits those that a visit stirs, where a pass over all items would come to them.
    template <class Visit>
    void ForEach(Visit visit) {
        for (_next = 0; *_next < _items.size();) visit(*_items[(*_next)++]);
        _next.reset();
    }

    template <class Predicate>
    void DropIf(Predicate isDone) {
        std::erase_if(_items, [&](T* item) {
            if (!isDone(*item)) return false;
            (item->*Mark).IsIn = false;
            return true;
        });
    }

private:
    std::vector<T*> _items;
    std::optional<std::size_t> _next;  ///< the index of the item that a pass visits next
};

}  // namespace rt
