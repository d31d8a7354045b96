#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "race/builder/config/BlockSkinSo.h"
#include "race/builder/config/BlockTypes.h"

namespace rt::VyRace {

/// How far the player may tune a value.
struct ValueModifyRange {
    float MinValue = 0;
    float MaxValue = 0;

    /// The nearest value in the range.
    float Within(float value) const { return std::max(std::min(value, MaxValue), MinValue); }

    void Describe(Fields& fields);
};

/// One entry of the block catalogue. It is never changed while the game runs: the player's tuning lives in the race record.
class BlockSo : public Asset {
public:
    int Id = 0;
    std::string Name;       ///< dictionary key
    std::string Des;        ///< dictionary key of the description
    std::string VideoName;  ///< a clip under "UIVideos/" in the built-in resources; empty for none
    BlockType Type = BlockType::Body;
    BlockTab Tab = BlockTab::Body;
    int Weight = 0;
    int LoadWeight = 0;  ///< of a body: how many blocks it carries, itself included
    ValueModifyRange LoadWeightRange{1, 100};
    bool IsRoot = false;  ///< a body, to which all other blocks of a car must be joined
    std::shared_ptr<rt::Sprite> Sprite;
    std::shared_ptr<rt::Sprite> ItemIcon;  ///< on an item's button in the race
    std::string AssetNameWhenBuild;        ///< entity template on the board and in previews
    std::string AssetNameWhenRun;          ///< entity template in a race
    float ForceInWater = 0;                ///< forward acceleration of each wheel in water, units/s²
    float LaunchAssist = 0;
    float Lift = 0;  ///< upward acceleration of the body at top speed, units/s²
    BlockTag Tag = BlockTag::None;
    int OffRoad = 0;  ///< a rating, for display
    int Acc = 0;      ///< likewise
    std::shared_ptr<BlockSkinSo> DefaultSkin;
    std::vector<std::shared_ptr<BlockSkinSo>> Skins;

    /// The name in the player's language.
    std::string TName() const;
    void SetTName(std::string key) { Name = std::move(key); }
    const std::string& TDes() const { return Des; }
    void SetTDes(std::string key) { Des = std::move(key); }

    /// Null when the block has no such skin.
    std::shared_ptr<BlockSkinSo> GetSkin(int id) const;

    bool ContainsAnyTag(BlockTag tags) const { return BlockTagUtil::ContainsAnyTag(Tag, tags); }
    bool ContainsAllTag(BlockTag tags) const { return tags != BlockTag::None && BlockTagUtil::ContainsAllTag(Tag, tags); }

    /// A line with the figures that matter for this kind of block, in the player's language.
    virtual std::string StatsString() const { return {}; }

    void Describe(Fields& fields) override;
};

}  // namespace rt::VyRace
