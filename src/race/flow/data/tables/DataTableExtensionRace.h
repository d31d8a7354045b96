#pragma once

#include <memory>
#include <string>
#include <vector>

#include "race/flow/data/tables/RaceRows.h"

namespace rt {
class DataTableComponent;
}

namespace rt::VyRace {

/// Looks levels up by logic id. An id out of range means the nearest level; while the table is not loaded, results are empty.
struct DataTableExtensionRace {
    static int GetLevelCount(const DataTableComponent& tables);
    static std::shared_ptr<const DRRaceLevel> GetLevelInfo(const DataTableComponent& tables, int id);
    static std::string GetLevelAssetNameById(const DataTableComponent& tables, int id);
    /// In column order, without the unused columns.
    static std::vector<int> GetLevelTerrainIdList(const DataTableComponent& tables, int id);
    static std::vector<int> GetLevelTerrains(const DataTableComponent& tables, int id) { return GetLevelTerrainIdList(tables, id); }
};

}  // namespace rt::VyRace
