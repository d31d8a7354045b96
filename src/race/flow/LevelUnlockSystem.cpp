/*
 * Answers questions about level rewards by scanning the reward list of the game's settings on each
 * call. Nothing is cached, and the progress towards a reward is worked out from level numbers
 * alone; only `GetUnlockInfo` also consults the player's records.
 */
#include "race/flow/LevelUnlockSystem.h"

#include <algorithm>
#include <span>

#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/util/MathUtil.h"

namespace rt::VyRace {
namespace {

// A missing asset counts as an empty list. The span borrows the asset's own entries, so it must
// not outlive them.
std::span<const LevelReward> Rewards() {
    const auto& asset = GameSetting::Instance().Setting().LevelReward;
    return asset ? std::span<const LevelReward>(asset->Rewards) : std::span<const LevelReward>();
}

const BlockReward* FirstOfType(const LevelReward& level, RewardType type) {
    const auto found = std::ranges::find(level.BlockRewards, type, &BlockReward::RewardType);
    return found == level.BlockRewards.end() ? nullptr : &*found;
}

}  // namespace

const LevelUnlockInfo LevelUnlockInfo::Default{};

LevelUnlockInfo LevelUnlockSystem::GetUnlockInfo(int uiLevelIndex, RewardType rewardType) {
    const LevelReward* target = nullptr;
    int start = -1;
    for (const LevelReward& level : Rewards()) {
        if (std::ranges::none_of(level.BlockRewards,
                                 [&](const BlockReward& reward) { return reward.RewardType == rewardType && reward.Count > 0; }))
            continue;
        // Rewards before the level just passed can only be the start of the way; the nearest one
        // from that level on is the target. With rewards at 3 and 8, level 9 still targets 8, so
        // that the reward just earned can be shown.
        if (level.LevelIndex < uiLevelIndex - 1) {
            start = std::max(start, level.LevelIndex);
        } else if (!target || level.LevelIndex < target->LevelIndex) {
            target = &level;
        }
    }
    const BlockReward* reward = target ? FirstOfType(*target, rewardType) : nullptr;
    if (!reward || !reward->BlockSo) return LevelUnlockInfo::Default;
    // Once the block is recorded as a level reward the answer is `Default`, with no search for a
    // later reward. Ask before recording it if `Unlocked` is to be seen.
    if (!GameLuncherEntry::UserRacing->GetBlocksWithUnlockSource(reward->BlockSo->Id, UnlockSource::LevelReward).empty())
        return LevelUnlockInfo::Default;

    const int span = target->LevelIndex - start;
    // With rewards at 3 and 8, level 6 gives (6 - 3 - 1) / 5 = 0.4 and, one level earlier, 0.2;
    // level 9 gives 1. The lower bound matters at level 0 with no earlier reward, where the
    // previous level would give -1.
    const auto shareAt = [&](int uiLevel) { return MathUtil::DivToFloat(std::max(uiLevel - start - 1, 0), span); };
    return {.BlockSo = reward->BlockSo,
            .Count = reward->Count,
            .StartLevelIndex = start,
            .LevelIndex = target->LevelIndex,
            .Progress = span == 0 ? 1 : shareAt(uiLevelIndex),
            .LastProgress = span == 0 ? 0 : shareAt(uiLevelIndex - 1),
            .Unlocked = uiLevelIndex == target->LevelIndex + 1};
}

// The first match in list order wins, whatever its level number. `BlockSo` stays null, and an
// unknown block leaves `Count` at 0, so `Available()` is false.
LevelUnlockInfo LevelUnlockSystem::GetBlockInfo(int blockId) {
    LevelUnlockInfo info = LevelUnlockInfo::Default;
    const auto givesBlock = [&](const BlockReward& reward) { return reward.BlockSo && reward.BlockSo->Id == blockId; };
    for (const LevelReward& level : Rewards()) {
        const auto reward = std::ranges::find_if(level.BlockRewards, givesBlock);
        if (reward == level.BlockRewards.end() || reward->Count <= 0) continue;
        info.LevelIndex = level.LevelIndex;
        info.Count = reward->Count;
        break;
    }
    return info;
}

std::shared_ptr<BlockSo> LevelUnlockSystem::GetLevelRewardSo(int uiLevelIndex, RewardType rewardType) {
    const auto rewards = Rewards();
    const auto level = std::ranges::find(rewards, uiLevelIndex, &LevelReward::LevelIndex);
    const BlockReward* reward = level == rewards.end() ? nullptr : FirstOfType(*level, rewardType);
    return reward ? reward->BlockSo : nullptr;
}

}  // namespace rt::VyRace
