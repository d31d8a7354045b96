#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {
class FsmStateBase;
template <class TOwner>
class FsmState;
}  // namespace rt

namespace rt::VyRace {

class GameGuideCtrl;

/// The lessons of the builder tutorial. The numbers are saved.
enum class GameGuideGroupTypeEnum {
    GuideBuildWheel = 1,
    GuideBuildAcc,
    GuideKnowTerrainTag,
    GuideRemake,
    GuideBuileWholeCar,
    GuideChangeGameMode,
};

/// The steps of each group, in the order in which they run. Each list is made anew for every run of its group, so that no
/// run finds what an earlier one left in a step.
struct GameGuideDefine {
    using StepList = std::vector<std::unique_ptr<FsmState<GameGuideCtrl>>>;
    using StepOrder = StepList (*)();

    static StepList GuideBuildWheelStepOrderList();
    static StepList GuideBuildAccStepOrderList();
    static StepList GuideKnowTerrainTagStepOrderList();
    static StepList GuideRemakeOrderList();
    static StepList GuideBuildWholeCarStepOrderList();
    static StepList GuideChangeModeStepOrderList();

    /// A group that is not listed here never runs.
    static const std::map<GameGuideGroupTypeEnum, StepOrder>& TotalGuideGroupMap();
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
