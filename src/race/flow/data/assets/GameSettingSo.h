#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "race/builder/config/BlockSo.h"
#include "race/builder/grid/Vector3Int.h"

namespace rt {
class Material;
}

namespace rt::VyRace {

class LevelRewardSo;

/// How a copy or a skin is paid for. `GoldThanVideo` takes gold if there is enough, and else a video.
enum class UnlockType { None, Gold, VideoAd, GoldThanVideo };

/// One block of a ready-made layout.
struct DefaultBlockBuild {
    Vector3Int Index;
    std::shared_ptr<BlockSo> Block;

    void Describe(Fields& fields);
};

struct DefaultOwnBlock {
    int Count = 0;
    std::shared_ptr<BlockSo> Block;

    void Describe(Fields& fields);
};

/// The price of one further copy of a block.
struct BuyingProgress {
    int Index = 0;
    int Cost = 0;
    VyRace::UnlockType UnlockType = VyRace::UnlockType::None;

    BuyingProgress Copy() const { return *this; }
    void Describe(Fields& fields);
};

struct BlockSkinInBuildStore {
    std::shared_ptr<BlockSkinSo> Skin;
    int Cost = 0;
    VyRace::UnlockType UnlockType = VyRace::UnlockType::None;

    void Describe(Fields& fields);
};

struct BlockInBuildStore {
    std::shared_ptr<BlockSo> Block;
    std::vector<BuyingProgress> BuyingProgresses;
    std::vector<BlockSkinInBuildStore> Skins;

    /// The steps as they are offered: one that names no way of paying takes gold or a video.
    std::vector<BuyingProgress> CopiedBuyingProgresses() const;
    void Describe(Fields& fields);
};

/// The race mode's catalogue, store, rewards and starting layouts.
class GameSettingSo : public Asset {
public:
    static constexpr std::string_view AssetName = "GameSetting";

    std::shared_ptr<Material> NpcBodyMat;  ///< on every mesh of the opponent's car
    bool OpenWheelVibrate = true;
    bool AIAutoRun = false;
    int GoldScaleInLevel = 10;   ///< for each coin on the course
    int GoldWhenWin = 100;       ///< for first place
    int GoldWhenComplete = 100;  ///< for any other
    int GoldForGetUnstuck = 50;
    float DurationForUnstuckDetection = 4;  ///< seconds
    float CameraMoveSpeedInMapScene = 3;
    int LevelIndexToShowMapBtn = 2;
    int LevelIndexToShowBuilderStoreBtn = 3;
    int MaxItemInBuildMap = 3;
    int MaxSameItemInBuildMap = 1;
    std::array<float, 2> ShowRearviewMirrorDistance{1, 5};  ///< the mirror shows while the lead is between these

    std::vector<DefaultBlockBuild> DefaultBlocksInGrid;
    std::vector<DefaultBlockBuild> DefaultLv1BlocksInGrid;
    std::vector<DefaultBlockBuild> DefaultLv2BlocksInGrid;
    std::vector<DefaultBlockBuild> DefaultLv3BlocksInGrid;
    std::vector<DefaultBlockBuild> DefaultLv4ABlocksInGrid;
    std::vector<DefaultOwnBlock> DefaultBlocksOwned;
    std::vector<std::shared_ptr<BlockSo>> BlockSos;
    std::vector<BlockInBuildStore> BlockInBuildStores;
    std::shared_ptr<LevelRewardSo> LevelReward;

    bool IsAiAutoRun() const { return true; }

    void Describe(Fields& fields) override;
};

}  // namespace rt::VyRace
