#pragma once

#include <memory>
#include <string>
#include <vector>

#include "race/flow/data/assets/GameSettingSo.h"

namespace rt::VyRace {

struct BuilderStoreItemData {
    std::shared_ptr<BlockSo> Config;
    std::vector<BuyingProgress> BuyingProgresses;  ///< at least one
    int BuyCount = 0;
};

struct BuilderStoreSectionData {
    BlockTab Tab = BlockTab::All;
    std::string SectionTitle;  ///< dictionary key
    std::vector<BuilderStoreItemData> Items;
};

struct UIBuilderStore {
    /// What the store sells now: every item, and further copies of the wheels and blocks that the player owns.
    static std::vector<BuilderStoreSectionData> GetData();
};

}  // namespace rt::VyRace
