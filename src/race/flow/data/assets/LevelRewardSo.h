/*
 * Holds block rewards grouped by level index, each with a kind, a block and a count.
 */
#pragma once

#include <memory>
#include <vector>

#include "race/builder/config/BlockSo.h"

namespace rt::VyRace {

enum class RewardType { None, Progress, PreUnlock };

struct BlockReward {
    // This member and the next share their type's name, so the type is written with its namespace.
    VyRace::RewardType RewardType = VyRace::RewardType::None;
    std::shared_ptr<VyRace::BlockSo> BlockSo;
    int Count = 1;

    void Describe(Fields& fields);
};

struct LevelReward {
    int LevelIndex = 0;
    std::vector<BlockReward> BlockRewards;

    void Describe(Fields& fields);
};

/// The blocks that levels lead up to.
class LevelRewardSo : public Asset {
public:
    std::vector<LevelReward> Rewards;

    void Describe(Fields& fields) override;
};

}  // namespace rt::VyRace
