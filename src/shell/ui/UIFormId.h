/*
 * Gives names to the ids under which `UniversalUIExtension` looks up its rows. Each value is cast
 * to int and used as the row id, so a changed number selects another row, and the gaps in the
 * numbering do no harm.
 */
#pragma once

namespace rt {

/// The rows of the UIForm table.
enum class UIFormId {
    Undefined = 0,
    DialogForm = 1,
    HomeForm = 100,
    GameForm = 101,
    SuccessForm = 102,
    FailForm = 103,
    BuildForm = 104,
    ClaimForm = 105,
    MapForm = 106,
    BuilderStoreForm = 107,
    CompleteLevelForm = 108,
    BlockDetailForm = 109,
    Success2Form = 110,
    SettingForm = 111,
    GamePauseForm = 112,
    GuideForm = 120,
    UnlockSystemForm = 130,
    MatchPlayerForm = 140,
    GameEmojiForm = 150,
    SetGMForm = 160,
    GameScoreForm = 180,
    CombatBuildForm = 2001,
    CombatFightForm = 2002,
    CombatFightWinForm = 2003,
    CombatUpgradeForm = 2004,
    CombatMatchPlayerForm = 2005,
    CombatFightPrepareForm = 2006,
    CombatFightFailForm = 2007,
    CombatUpgradeHintForm = 2008,
    GuideChangeModeForm = 2011,
    SelectModeForm = 2013,
};

}  // namespace rt
