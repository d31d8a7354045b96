/*
 * Merges saved part progress with the part table into one ordered list of shared entries. The
 * constructor takes the saved records first, lets table rows add parts and raise levels, then
 * bounds the result by the table's highest level. Find hands out the entries themselves, so a
 * change made through one shows up in the next Values.
 */
#include "combat/data/CarPartLvMap.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace rt::Combat {

CarPartLvMap::CarPartLvMap(const std::vector<CarPartLvData>& saved, const DataTable<DRCarPartAttrConfig>& table) {
    for (const CarPartLvData& data : saved) {
        const Entry known = Find(data.PartType, data.PartId);
        // Of two saved records for one part, the one with the higher unlocked level wins whole,
        // videos included; at equal levels the first stays.
        if (!known)
            Add(data);
        else if (known->UnlockedLv < data.UnlockedLv)
            *known = data;
    }
    // Kept apart from MaxLv, which may already hold a saved number above the table's top.
    std::map<std::pair<int, int>, int> topLevels;
    for (const auto& row : table.RowsAsWritten()) {
        const Entry known = Find(row->PartType, row->PartId);
        CarPartLvData& data = known ? *known : Add({.PartType = row->PartType, .PartId = row->PartId});
        data.MaxLv = std::max(data.MaxLv, row->Level);
        // Levels 1 to 3 with video counts of 0, 0 and 5 give UnlockedLv 2 and MaxLv 3.
        if (row->UnlockCostAdCount <= 0) data.UnlockedLv = std::max(data.UnlockedLv, row->Level);
        int& top = topLevels[{row->PartType, row->PartId}];
        top = std::max(top, row->Level);
    }
    // A damaged record may name levels that the table has no row for, which would hide the part.
    for (const Entry& entry : _entries) {
        const auto top = topLevels.find({entry->PartType, entry->PartId});
        if (top == topLevels.end()) continue;
        // Copied after the table pass, so a part that merely gained levels there is not logged as
        // changed.
        const CarPartLvData saved = *entry;
        entry->MaxLv = top->second;
        entry->UnlockedLv = std::clamp(entry->UnlockedLv, 0, entry->MaxLv);
        entry->AdUnlockProgress = std::max(entry->AdUnlockProgress, 0);
        if (*entry != saved)
            Log::Error("The saved progress of part {}/{} (level {} of {}, {} videos) is kept to level {} of {}, {} videos", saved.PartType,
                       saved.PartId, saved.UnlockedLv, saved.MaxLv, saved.AdUnlockProgress, entry->UnlockedLv, entry->MaxLv,
                       entry->AdUnlockProgress);
    }
}

CarPartLvMap::Entry CarPartLvMap::Find(int partType, int partId) const {
    const auto found =
        std::ranges::find_if(_entries, [&](const Entry& entry) { return entry->PartType == partType && entry->PartId == partId; });
    return found == _entries.end() ? nullptr : *found;
}

std::vector<CarPartLvData> CarPartLvMap::Values() const {
    std::vector<CarPartLvData> values;
    for (const Entry& entry : _entries) values.push_back(*entry);
    return values;
}

CarPartLvData& CarPartLvMap::Add(const CarPartLvData& data) { return *_entries.emplace_back(std::make_shared<CarPartLvData>(data)); }

}  // namespace rt::Combat
