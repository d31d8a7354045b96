#pragma once

#include <map>
#include <vector>

namespace rt {
class Fields;
}

namespace rt::VyRace {

/// How a block or a skin came to be owned. Saved as its number.
enum class UnlockSource { None, BuilderStore, LevelReward, Default };

/// One owned copy of a block.
struct BlocksSettingInfo {
    int BlockId = 0;
    VyRace::UnlockSource UnlockSource = VyRace::UnlockSource::None;

    void Describe(Fields& fields);
};

struct BlockSkinSettingInfo {
    int SkinId = 0;
    int BlockId = 0;
    VyRace::UnlockSource UnlockSource = VyRace::UnlockSource::None;

    void Describe(Fields& fields);
};

struct BlockSkinSelectSettingInfo {
    int SkinId = 0;
    int BlockId = 0;

    void Describe(Fields& fields);
};

/// The player's tuning of one kind of block, in the units of its `BlockSo`. What the kind does not have stays 0.
struct BlockRemakeAttrInfo {
    int blockId = 0;
    float MaxSpeed = 0;
    float MaxSpeedAcc = 0;
    float SusSpring = 0;
    float SusDamper = 0;
    float PitchForce = 0;
    float Mass = 0;
    float Force = 0;
    float Duration = 0;

    void Describe(Fields& fields);
};

/// One block of a saved layout.
struct BlackAssemblySetting {
    int IndexY = 0;  ///< row
    int IndexZ = 0;  ///< column
    int BlockId = 0;

    static BlackAssemblySetting Copy(const BlackAssemblySetting& from) { return from; }

    bool operator==(const BlackAssemblySetting&) const = default;
    void Describe(Fields& fields);
};

/// All that the race mode remembers between runs. Gold is not here: both modes share it.
struct UserData {
    std::vector<int> ComplatedGuideGroupIdList;
    int SuccessiveWinCount = 0;
    bool HadGiveDefaultBlocks = false;
    bool IsCompletedGameScore = false;  ///< the player has been asked for a rating
    std::vector<BlocksSettingInfo> Blocks;
    std::vector<BlockSkinSettingInfo> BlockSkins;
    std::vector<BlockSkinSelectSettingInfo> BlockSkinSelect;
    std::map<int, BlockRemakeAttrInfo> BlockRemakeInfoMap;  ///< by block id
    int CurCarportIndex = 0;
    std::map<int, std::vector<BlackAssemblySetting>> CarportAssemblySettingMap;  ///< by carport index
    int LogicLevelId = 0;                                                        ///< a row of the level table; wraps round
    int UiLevelId = 1;                                                           ///< the number the player sees; never wraps
    int LastComplatedLv = -1;
    int RestartCount = 0;  ///< retries of the current level

    void Describe(Fields& fields);
};

/// Queued when the race record has changed, or to show a gain of gold that has not been paid.
struct UserDataChangedEvent {
    const UserData* Data = nullptr;  ///< the live record; null when `Unreal`
    int UnrealGold = 0;
    bool Unreal = false;
};

}  // namespace rt::VyRace
