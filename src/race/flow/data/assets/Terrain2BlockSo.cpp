/*
 * Matches terrains with the blocks that suit them, using the entries in `Map`. Questions about the
 * current level first get its terrain ids from `CurrentTerrains` and then rely on the same lookups
 * as the methods that are handed a list.
 */
#include "race/flow/data/assets/Terrain2BlockSo.h"

#include <algorithm>

#include "engine/scene/data/Fields.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/data/tables/DataTableExtensionRace.h"
#include "race/ui/inventory/UIBuilderSystem.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {
namespace {

// Looked up anew on each call, so the answer follows the player's logic level.
std::vector<int> CurrentTerrains() {
    return DataTableExtensionRace::GetLevelTerrainIdList(*GameLuncherEntry::DataTable, GameLuncherEntry::UserRacing->GetCurLogicLevelId());
}

}  // namespace

// The result points into `Map` and is valid only while that vector is unchanged.
const TerrainType2BlockTypeInfo* Terrain2BlockSo::FindTerrain(int terrainId) const {
    const auto found = std::ranges::find(Map, terrainId, &TerrainType2BlockTypeInfo::TerrainId);
    return found == Map.end() ? nullptr : &*found;
}

std::string Terrain2BlockSo::GetTerrainAllDesc(const std::vector<int>& terrainIdList) const {
    if (terrainIdList.empty()) return "无";
    std::string text;
    for (const int id : terrainIdList) {
        // Ids that `Map` does not know add nothing to the text.
        if (const auto* terrain = FindTerrain(id)) text += terrain->TerrainDesc;
    }
    return text;
}

int Terrain2BlockSo::GetSuitablePropId(int terrainId) const {
    const auto* terrain = FindTerrain(terrainId);
    return terrain && !terrain->BlockIds.empty() ? terrain->BlockIds.front() : -1;
}

bool Terrain2BlockSo::IsUseRigthBlock(const std::vector<int>& terrainList, const std::vector<int>& blockList, bool defaultState) const {
    if (terrainList.empty()) return defaultState;
    // One match is enough: a terrain with blocks 3 and 7 is served by a list that holds 7. A
    // terrain missing from `Map` never matches.
    return std::ranges::any_of(terrainList, [&](int id) {
        const auto* terrain = FindTerrain(id);
        return terrain && std::ranges::find_first_of(blockList, terrain->BlockIds) != blockList.end();
    });
}

bool Terrain2BlockSo::IsSuggestUseTool() const { return !CurrentTerrains().empty(); }

bool Terrain2BlockSo::IsRightToolInTheLv(int blockId) const { return IsUseRigthBlock(CurrentTerrains(), {blockId}, false); }

std::map<BlockTab, int> Terrain2BlockSo::GetCurLvSuggestedBuildBlock() const {
    std::map<BlockTab, int> suggestions;
    for (const int terrain : CurrentTerrains()) {
        // `emplace` leaves a tab that is already filled alone, which is what lets the first
        // terrain win.
        if (const auto block = UIBuilderSystem::Instance().GetBlockSo(GetSuitablePropId(terrain)))
            suggestions.emplace(block->Tab, block->Id);
    }
    return suggestions;
}

void TerrainType2BlockTypeInfo::Describe(Fields& fields) {
    fields("TerrainId", TerrainId);
    fields("TerrainDesc", TerrainDesc);
    fields("BlockIds", BlockIds);
}

void Terrain2BlockSo::Describe(Fields& fields) { fields("Map", Map); }

}  // namespace rt::VyRace
