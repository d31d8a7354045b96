/*
 * Describes the rewards to `Fields` in three layers: the asset lists levels, a level its block
 * rewards, a reward its type, block and count.
 */
#include "race/flow/data/assets/LevelRewardSo.h"

#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

void BlockReward::Describe(Fields& fields) {
    fields("RewardType", RewardType);
    fields("BlockSo", BlockSo);
    fields("Count", Count);
}

void LevelReward::Describe(Fields& fields) {
    fields("LevelIndex", LevelIndex);
    fields("BlockRewards", BlockRewards);
}

void LevelRewardSo::Describe(Fields& fields) { fields("Rewards", Rewards); }

}  // namespace rt::VyRace
