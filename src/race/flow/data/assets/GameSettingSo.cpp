/*
 * Names the members of the race settings, store entries and layouts for `Fields`, with each nested
 * type describing its own. It also prepares a block's purchase steps for the store, filling in a
 * way to pay where the asset gives none.
 */
#include "race/flow/data/assets/GameSettingSo.h"

#include "engine/render/surface/Material.h"
#include "engine/scene/data/Fields.h"
#include "race/flow/data/assets/LevelRewardSo.h"

namespace rt::VyRace {

// Works on a copy, so the asset keeps its `None`. A step with cost 50 and `None` comes back as
// `GoldThanVideo` with cost 50, while one marked `VideoAd` comes back unchanged. A block without
// steps gives an empty list.
std::vector<BuyingProgress> BlockInBuildStore::CopiedBuyingProgresses() const {
    std::vector<BuyingProgress> steps = BuyingProgresses;
    // The loop variable must be a reference; with a plain value the change would be lost at the
    // end of each pass.
    for (BuyingProgress& step : steps) {
        if (step.UnlockType == UnlockType::None) step.UnlockType = UnlockType::GoldThanVideo;
    }
    return steps;
}

void DefaultBlockBuild::Describe(Fields& fields) {
    fields("Index", Index);
    fields("Block", Block);
}

void DefaultOwnBlock::Describe(Fields& fields) {
    fields("Count", Count);
    fields("Block", Block);
}

void BuyingProgress::Describe(Fields& fields) {
    fields("Index", Index);
    fields("Cost", Cost);
    fields("UnlockType", UnlockType);
}

void BlockSkinInBuildStore::Describe(Fields& fields) {
    fields("Skin", Skin);
    fields("Cost", Cost);
    fields("UnlockType", UnlockType);
}

void BlockInBuildStore::Describe(Fields& fields) {
    fields("Block", Block);
    fields("BuyingProgresses", BuyingProgresses);
    fields("Skins", Skins);
}

// A member added to the class needs a line here to reach `Fields`. The names are separate string
// literals, so renaming a member does not rename its key.
void GameSettingSo::Describe(Fields& fields) {
    fields("NpcBodyMat", NpcBodyMat);
    fields("OpenWheelVibrate", OpenWheelVibrate);
    fields("AIAutoRun", AIAutoRun);
    fields("GoldScaleInLevel", GoldScaleInLevel);
    fields("GoldWhenWin", GoldWhenWin);
    fields("GoldWhenComplete", GoldWhenComplete);
    fields("GoldForGetUnstuck", GoldForGetUnstuck);
    fields("DurationForUnstuckDetection", DurationForUnstuckDetection);
    fields("CameraMoveSpeedInMapScene", CameraMoveSpeedInMapScene);
    fields("LevelIndexToShowMapBtn", LevelIndexToShowMapBtn);
    fields("LevelIndexToShowBuilderStoreBtn", LevelIndexToShowBuilderStoreBtn);
    fields("MaxItemInBuildMap", MaxItemInBuildMap);
    fields("MaxSameItemInBuildMap", MaxSameItemInBuildMap);
    fields("ShowRearviewMirrorDistance", ShowRearviewMirrorDistance);
    fields("DefaultBlocksInGrid", DefaultBlocksInGrid);
    fields("DefaultLv1BlocksInGrid", DefaultLv1BlocksInGrid);
    fields("DefaultLv2BlocksInGrid", DefaultLv2BlocksInGrid);
    fields("DefaultLv3BlocksInGrid", DefaultLv3BlocksInGrid);
    fields("DefaultLv4ABlocksInGrid", DefaultLv4ABlocksInGrid);
    fields("DefaultBlocksOwned", DefaultBlocksOwned);
    fields("BlockSos", BlockSos);
    fields("BlockInBuildStores", BlockInBuildStores);
    fields("LevelReward", LevelReward);
}

}  // namespace rt::VyRace
