#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/data/Asset.h"
#include "race/builder/config/BlockTypes.h"

namespace rt::VyRace {

struct TerrainType2BlockTypeInfo {
    int TerrainId = 0;
    std::string TerrainDesc;    ///< for analytics
    std::vector<int> BlockIds;  ///< the first is the one that is suggested

    void Describe(Fields& fields);
};

/// Which blocks get a car through which terrain.
class Terrain2BlockSo : public Asset {
public:
    static constexpr std::string_view AssetName = "Terrain2BlockMap";

    std::vector<TerrainType2BlockTypeInfo> Map;

    /// The descriptions run together, or a word for "none" when the list is empty.
    std::string GetTerrainAllDesc(const std::vector<int>& terrainIdList) const;
    /// The block suggested for a terrain, or -1.
    int GetSuitablePropId(int terrainId) const;
    /// Whether any of the blocks suits any of the terrains; `defaultState` when there are no terrains.
    bool IsUseRigthBlock(const std::vector<int>& terrainList, const std::vector<int>& blockList, bool defaultState) const;

    /// Whether the current level has any terrain.
    bool IsSuggestUseTool() const;
    bool IsRightToolInTheLv(int blockId) const;
    /// The block id that each tab suggests for the current level; of two terrains that want one tab, the first wins.
    std::map<BlockTab, int> GetCurLvSuggestedBuildBlock() const;

    void Describe(Fields& fields) override;

private:
    const TerrainType2BlockTypeInfo* FindTerrain(int terrainId) const;
};

}  // namespace rt::VyRace
