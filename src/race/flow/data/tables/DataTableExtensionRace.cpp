/*
 * Answers questions about levels from the RaceLevel table. The lookups by id go through
 * GetLevelInfo, which bends the id into range, so its callers only have to handle a table that is
 * not there.
 */
#include "race/flow/data/tables/DataTableExtensionRace.h"

#include <algorithm>

#include "framework/data/DataTableComponent.h"

namespace rt::VyRace {

int DataTableExtensionRace::GetLevelCount(const DataTableComponent& tables) {
    const auto levels = tables.GetDataTable<DRRaceLevel>();
    return levels ? levels->Count() : 0;
}

std::shared_ptr<const DRRaceLevel> DataTableExtensionRace::GetLevelInfo(const DataTableComponent& tables, int id) {
    const int count = GetLevelCount(tables);
    // With 10 levels, id 12 gives row 9 and -1 gives row 0. This relies on ids running from 0
    // without a gap, as DRRaceLevel::Validate demands. An empty table is ruled out first because
    // std::clamp needs its upper bound not to be below the lower.
    return count > 0 ? tables.GetDataRow<DRRaceLevel>(std::clamp(id, 0, count - 1)) : nullptr;
}

std::string DataTableExtensionRace::GetLevelAssetNameById(const DataTableComponent& tables, int id) {
    const auto level = GetLevelInfo(tables, id);
    return level ? level->AssetName : std::string();
}

std::vector<int> DataTableExtensionRace::GetLevelTerrainIdList(const DataTableComponent& tables, int id) {
    const auto level = GetLevelInfo(tables, id);
    if (!level) return {};
    std::vector terrains{level->Terrain0, level->Terrain1, level->Terrain2};
    // 0 marks an unused column: 3, 0, 5 becomes {3, 5}, so a place in this list is not always the
    // column's number.
    std::erase(terrains, 0);
    return terrains;
}

}  // namespace rt::VyRace
