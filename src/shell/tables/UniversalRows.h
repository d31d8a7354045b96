#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/data/DataRow.h"

namespace rt {

struct DataTableNameDefine {
    /// The tables that both modes share, in load order.
    static constexpr std::array<std::string_view, 5> STATEMENT{"Sound", "Constant", "UIForm", "UISound", "Music"};

    /// Tells `DataTableExtension` their row classes.
    static void RegisterRows();
};

/// A sound effect.
struct DRSound : DataRow {
    std::string AssetName;  ///< file name in the sound folder
    int Priority = 0;
    bool Loop = false;
    float Volume = 1;        ///< within its group, 0 to 1
    float SpatialBlend = 0;  ///< 0 is heard the same everywhere, 1 comes from its place
    float MaxDistance = 0;   ///< world units; not applied when playing

    void Parse(DataRowReader& cells);
};

/// Game-wide constants; row 1 is the one in use.
struct DRConstant : DataRow {
    int UnlockCombatLv = 0;

    void Parse(DataRowReader& cells);
};

/// A form; its id is a `UIFormId`.
struct DRUIForm : DataRow {
    std::string AssetName;  ///< the template's whole path without its ending
    std::string UIGroupName;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;
    bool UseAlphaAnim = false;
    bool UseScaleAnim = false;

    void Parse(DataRowReader& cells);
};

/// A sound of the interface.
struct DRUISound : DataRow {
    std::string AssetName;  ///< file name in the interface-sound folder
    int Priority = 0;       ///< not applied when playing
    float Volume = 1;

    void Parse(DataRowReader& cells);
};

struct DRMusic : DataRow {
    std::string AssetName;  ///< file name in the music folder

    void Parse(DataRowReader& cells);
};

}  // namespace rt
