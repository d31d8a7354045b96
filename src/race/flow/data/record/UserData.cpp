/*
 * Lists the race record and its nested records field by field, so that a Fields object can work
 * through them by key. UserData::Describe is the root; the records in its lists and maps have
 * their own Describe. Keys are plain text apart from the members, so renaming a member leaves its
 * key as it was.
 */
#include "race/flow/data/record/UserData.h"

#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

void BlocksSettingInfo::Describe(Fields& fields) {
    fields("BlockId", BlockId);
    // Saved as a number, so the order of the enumerators matters: LevelReward is 2, and a new
    // entry put before it would turn saved 2s into something else.
    fields("UnlockSource", UnlockSource);
}

void BlockSkinSettingInfo::Describe(Fields& fields) {
    fields("SkinId", SkinId);
    fields("BlockId", BlockId);
    fields("UnlockSource", UnlockSource);
}

void BlockSkinSelectSettingInfo::Describe(Fields& fields) {
    fields("SkinId", SkinId);
    fields("BlockId", BlockId);
}

void BlockRemakeAttrInfo::Describe(Fields& fields) {
    // This key starts with a small b, unlike "BlockId" in the other records.
    fields("blockId", blockId);
    fields("MaxSpeed", MaxSpeed);
    fields("MaxSpeedAcc", MaxSpeedAcc);
    fields("SusSpring", SusSpring);
    fields("SusDamper", SusDamper);
    fields("PitchForce", PitchForce);
    fields("Mass", Mass);
    fields("Force", Force);
    fields("Duration", Duration);
}

void BlackAssemblySetting::Describe(Fields& fields) {
    fields("IndexY", IndexY);
    fields("IndexZ", IndexZ);
    fields("BlockId", BlockId);
}

void UserData::Describe(Fields& fields) {
    fields("ComplatedGuideGroupIdList", ComplatedGuideGroupIdList);
    fields("SuccessiveWinCount", SuccessiveWinCount);
    fields("HadGiveDefaultBlocks", HadGiveDefaultBlocks);
    fields("IsCompletedGameScore", IsCompletedGameScore);
    fields("Blocks", Blocks);
    fields("BlockSkins", BlockSkins);
    fields("BlockSkinSelect", BlockSkinSelect);
    fields("BlockRemakeInfoMap", BlockRemakeInfoMap);
    fields("CurCarportIndex", CurCarportIndex);
    fields("CarportAssemblySettingMap", CarportAssemblySettingMap);
    // Once this id has wrapped round, UiLevelId cannot be worked out from it, so both are listed.
    fields("LogicLevelId", LogicLevelId);
    fields("UiLevelId", UiLevelId);
    fields("LastComplatedLv", LastComplatedLv);
    fields("RestartCount", RestartCount);
}

}  // namespace rt::VyRace
