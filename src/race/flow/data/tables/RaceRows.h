#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/data/DataTable.h"

namespace rt::VyRace {

struct DataTableNameDefine {
    /// The race mode's tables, in load order.
    static constexpr std::array<std::string_view, 2> STATEMENT{"RaceLevel", "RaceEntity"};
};

/// A level. Its id is its place in the campaign, from 0.
struct DRRaceLevel : DataRow {
    static constexpr int TerrainCount = 3;

    std::string AssetName;  ///< of the level's scene
    int Terrain0 = 0;       ///< a terrain id of `Terrain2BlockSo`, or 0 for none
    int Terrain1 = 0;
    int Terrain2 = 0;
    int CurrentMap = 0;  ///< the number of its sky material
    int NextMap = 0;
    std::string CurrentName;  ///< its theme, and the name of that theme's icon
    std::string NextName;

    /// These two throw `std::out_of_range` for anything but 0, 1 and 2.
    int GetTerrainAt(int index) const;
    int GetTerrain(int id) const;

    void Parse(DataRowReader& cells);
    /// Levels are stepped through by id, so there must be one and no gap.
    static void Validate(const DataTable<DRRaceLevel>& table);
};

/// Names the template of an entity type.
struct DRRaceEntity : DataRow {
    std::string AssetName;

    void Parse(DataRowReader& cells) { AssetName = cells.Text(); }
};

}  // namespace rt::VyRace
