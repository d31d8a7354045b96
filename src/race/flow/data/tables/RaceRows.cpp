/*
 * Reads the level rows, checks that their ids form an unbroken run, and gives access to a row's
 * terrains by number.
 */
#include "race/flow/data/tables/RaceRows.h"

#include <fmt/format.h>

#include <stdexcept>

namespace rt::VyRace {

int DRRaceLevel::GetTerrainAt(int index) const {
    if (index < 0 || index >= TerrainCount) throw std::out_of_range(fmt::format("GetTerrainAt with invalid index '{}'.", index));
    return std::array{Terrain0, Terrain1, Terrain2}[std::size_t(index)];
}

int DRRaceLevel::GetTerrain(int id) const {
    if (id < 0 || id >= TerrainCount) throw std::out_of_range(fmt::format("GetTerrain with invalid id '{}'.", id));
    return GetTerrainAt(id);
}

// Cells are taken one after another, so these statements must stay in the order of the table's
// columns.
void DRRaceLevel::Parse(DataRowReader& cells) {
    AssetName = cells.Text();
    Terrain0 = cells.Int();
    Terrain1 = cells.Int();
    Terrain2 = cells.Int();
    CurrentMap = cells.Int();
    NextMap = cells.Int();
    CurrentName = cells.Text();
    NextName = cells.Text();
}

void DRRaceLevel::Validate(const DataTable<DRRaceLevel>& table) {
    if (table.Count() == 0) throw DataTableError("there is no level");
    // Count many rows with every id below Count present leaves no room for a gap: ids 0, 1 and 3
    // make a count of 3, and the check fails at 2.
    for (int id = 0; id < table.Count(); ++id) {
        if (!table.GetDataRow(id)) throw DataTableError(fmt::format("level ids must count up from 0, but {} is missing", id));
    }
}

}  // namespace rt::VyRace
