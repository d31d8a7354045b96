#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "combat/data/CombatRows.h"
#include "combat/data/CombatUserLocalData.h"

namespace rt::Combat {

/// The player's progress with every part, in palette order. Screens share the entries, and so see each change.
class CarPartLvMap {
public:
    using Entry = std::shared_ptr<CarPartLvData>;

    CarPartLvMap() = default;
    /// What was saved, completed by the table's parts and free levels. Nothing saved is dropped, and only levels that the table
    /// has no row for are lowered.
    CarPartLvMap(const std::vector<CarPartLvData>& saved, const DataTable<DRCarPartAttrConfig>& table);

    /// Null for an unknown part.
    Entry Find(int partType, int partId) const;
    /// Copies, for the save record.
    std::vector<CarPartLvData> Values() const;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    CarPartLvData& Add(const CarPartLvData& data);

    std::vector<Entry> _entries;
};

}  // namespace rt::Combat
