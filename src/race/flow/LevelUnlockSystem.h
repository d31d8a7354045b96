#pragma once

#include <memory>

#include "race/flow/data/assets/LevelRewardSo.h"

namespace rt::VyRace {

/// How far the player is on the way to a block that a level gives as its reward.
struct LevelUnlockInfo {
    static const LevelUnlockInfo Default;

    std::shared_ptr<VyRace::BlockSo> BlockSo;
    int Count = 0;
    int StartLevelIndex = 0;  ///< of the previous reward of the same kind, or -1
    int LevelIndex = 0;       ///< of this reward
    float Progress = 0;       ///< the share of the way between the two that is done
    float LastProgress = 0;   ///< the same, one level earlier
    bool Unlocked = false;    ///< the player has just passed the reward's level

    bool Available() const { return Count > 0; }
};

/// Each operation answers `Default`, or null, when there is no such reward.
struct LevelUnlockSystem {
    /// The next reward of that kind, unless the player has it already.
    static LevelUnlockInfo GetUnlockInfo(int uiLevelIndex, RewardType rewardType);
    /// Only the level and the count of the first reward that gives the block.
    static LevelUnlockInfo GetBlockInfo(int blockId);
    static std::shared_ptr<BlockSo> GetLevelRewardSo(int uiLevelIndex, RewardType rewardType);
};

}  // namespace rt::VyRace
