#pragma once

#include <string_view>

namespace rt::VyRace {

/// The lessons of the builder tutorial. The numbers are saved.
enum class GameGuideGroupTypeEnum {
    GuideBuildWheel = 1,
    GuideBuildAcc,
    GuideKnowTerrainTag,
    GuideRemake,
    GuideBuileWholeCar,
    GuideChangeGameMode,
};

/// Boolean data nodes through which the screens tell the tutorial what the player has done.
struct GuideDataNodeDefine {
    /// A block is being dragged out of the palette.
    static constexpr std::string_view DN_BuildFormHoldIsStart = "DN_BuildFormHoldIsStart";
    /// Such a drag has ended on the board.
    static constexpr std::string_view DN_BuildFormReplaceIsComplated = "DN_BuildFormReplaceIsComplated";
    static constexpr std::string_view DN_BuildFormClickStartBtn = "DN_BuildFormClickStartBtn";
    /// "Go" has been pressed in the race.
    static constexpr std::string_view DN_GameFormAccBtnIsDisplay = "DN_GameFormAccBtnIsDisplay";
    /// An item has been fired.
    static constexpr std::string_view DN_BuildFormClickAccBtn = "DN_BuildFormClickAccBtn";
    static constexpr std::string_view DN_RemakeIsChangeValue = "DN_RemakeIsChangeValue";
};

}  // namespace rt::VyRace
