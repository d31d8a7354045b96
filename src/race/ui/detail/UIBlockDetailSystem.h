#pragma once

#include <optional>
#include <vector>

#include "race/flow/data/assets/GameSettingSo.h"

namespace rt::VyRace {

struct BlockSkinDetailData {
    bool Unlocked = false;
    bool Select = false;
    BlockSkinInBuildStore Skin;  ///< its skin is never null
};

struct BlockDetailData {
    BlockInBuildStore Data;  ///< its block is never null
    std::shared_ptr<BlockSkinSo> SelectSkin;
    std::vector<BlockSkinDetailData> Skins;
};

struct UIBlockDetailSystem {
    /// A block's store entry with the player's skins of it; none for a block that the store does not offer.
    static std::optional<BlockDetailData> GetData(int blockId);
    /// Queues `UIBlockDetailSystemDataChangedEvent`.
    static void SendEvent();
    /// Only announces a choice that is already in the race record; the skin cells store theirs themselves.
    static void SetSelect(int blockId, int skinId);
};

}  // namespace rt::VyRace
