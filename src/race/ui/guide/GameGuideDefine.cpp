/*
 * Maps each lesson to a function that builds its steps. `GameGuideCtrl` looks the group up, calls
 * the function when the group starts, and enters the first step of the list.
 */
#include "race/ui/guide/GameGuideDefine.h"

#include "framework/fsm/FsmComponent.h"
#include "race/ui/guide/GuideSteps.h"

namespace rt::VyRace {
namespace {

// The order of the type arguments is the order of the list, so the first one is where the group
// begins.
template <class... TSteps>
GameGuideDefine::StepList Steps() {
    return FsmComponent::MakeStates<GameGuideCtrl, TSteps...>();
}

}  // namespace

GameGuideDefine::StepList GameGuideDefine::GuideBuildWheelStepOrderList() {
    return Steps<GuideBuildWheelFsmStep1, GuideBuildWheelFsmStep2>();
}

GameGuideDefine::StepList GameGuideDefine::GuideBuildAccStepOrderList() {
    return Steps<GuideBuildAccFsmStep1, GuideBuildAccFsmStep2, GuideBuildAccFsmStep3>();
}

GameGuideDefine::StepList GameGuideDefine::GuideKnowTerrainTagStepOrderList() { return Steps<GuideKnowTerrainTagFsmStep1>(); }

GameGuideDefine::StepList GameGuideDefine::GuideRemakeOrderList() { return Steps<GuideRemakeFsmStep1>(); }

// `ExpectedDrop` picks this group's block and cell by the step numbers 1 to 3. Those come from
// each step's constructor, not from its place in this list, so reordering needs both changed.
GameGuideDefine::StepList GameGuideDefine::GuideBuildWholeCarStepOrderList() {
    return Steps<GuideBuildWholeCarFsmStep1, GuideBuildWholeCarFsmStep2, GuideBuildWholeCarFsmStep3, GuideBuildWholeCarFsmStep4>();
}

GameGuideDefine::StepList GameGuideDefine::GuideChangeModeStepOrderList() { return Steps<GuideChangeModeFsmStep1>(); }

const std::map<GameGuideGroupTypeEnum, GameGuideDefine::StepOrder>& GameGuideDefine::TotalGuideGroupMap() {
    using enum GameGuideGroupTypeEnum;
    // Holds functions rather than lists, so looking a group up creates no steps.
    static const std::map<GameGuideGroupTypeEnum, StepOrder> Groups{
        {GuideBuildWheel, GuideBuildWheelStepOrderList},         {GuideBuildAcc, GuideBuildAccStepOrderList},
        {GuideKnowTerrainTag, GuideKnowTerrainTagStepOrderList}, {GuideRemake, GuideRemakeOrderList},
        {GuideBuileWholeCar, GuideBuildWholeCarStepOrderList},   {GuideChangeGameMode, GuideChangeModeStepOrderList},
    };
    return Groups;
}

}  // namespace rt::VyRace
