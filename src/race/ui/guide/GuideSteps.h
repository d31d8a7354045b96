#pragma once

#include <optional>

#include "race/ui/guide/GameGuideFsmBase.h"

// The steps of each group, the last one first. `GameGuideDefine` lists them in order.
namespace rt::VyRace {

class GuideBuildWheelFsmStep2 : public GuidePressStartStep<GuideBuildWheelFsmBase> {
public:
    GuideBuildWheelFsmStep2() : GuidePressStartStep(2) {}
};

class GuideBuildWheelFsmStep1 : public GuidePlaceBlockStep<GuideBuildWheelFsmBase> {
public:
    GuideBuildWheelFsmStep1() : GuidePlaceBlockStep(1, "1") {}

private:
    void GoOn() override { ChangeState<GuideBuildWheelFsmStep2>(); }
    std::string_view PalettePath() const override { return Owner().Setting().BuildWheelFindBlockPath; }
};

/// In the race: once the player is driving, points at the booster's button.
class GuideBuildAccFsmStep3 : public GuideBuildAccFsmBase {
public:
    GuideBuildAccFsmStep3() : GuideBuildAccFsmBase(3) {}

private:
    void Begin(GuideForm& overlay) override;
    void Watch(GuideForm& overlay) override;

    bool isWaitShowAnim = true;
};

class GuideBuildAccFsmStep2 : public GuidePressStartStep<GuideBuildAccFsmBase> {
public:
    GuideBuildAccFsmStep2() : GuidePressStartStep(2) {}

private:
    void GoOn() override { ChangeState<GuideBuildAccFsmStep3>(); }
};

class GuideBuildAccFsmStep1 : public GuidePlaceBlockStep<GuideBuildAccFsmBase> {
public:
    GuideBuildAccFsmStep1() : GuidePlaceBlockStep(1, "2") {}

private:
    void GoOn() override { ChangeState<GuideBuildAccFsmStep2>(); }
    std::string_view PalettePath() const override { return Owner().Setting().BuildAccFindBlockPath; }
};

class GuideBuildWholeCarFsmStep4 : public GuidePressStartStep<GuideBuildWholeCarFsmBase> {
public:
    GuideBuildWholeCarFsmStep4() : GuidePressStartStep(4) {}
};

class GuideBuildWholeCarFsmStep3 : public GuidePlaceBlockStep<GuideBuildWholeCarFsmBase> {
public:
    GuideBuildWholeCarFsmStep3() : GuidePlaceBlockStep(3, "3.3") {}

private:
    void GoOn() override { ChangeState<GuideBuildWholeCarFsmStep4>(); }
};

class GuideBuildWholeCarFsmStep2 : public GuidePlaceBlockStep<GuideBuildWholeCarFsmBase> {
public:
    GuideBuildWholeCarFsmStep2() : GuidePlaceBlockStep(2, "3.2") {}

private:
    void GoOn() override { ChangeState<GuideBuildWholeCarFsmStep3>(); }
};

class GuideBuildWholeCarFsmStep1 : public GuidePlaceBlockStep<GuideBuildWholeCarFsmBase> {
public:
    GuideBuildWholeCarFsmStep1() : GuidePlaceBlockStep(1, "3.1") {}

private:
    void GoOn() override { ChangeState<GuideBuildWholeCarFsmStep2>(); }
};

/// Frames the terrain tip until the player has looked at its block, or has gone anywhere else.
class GuideKnowTerrainTagFsmStep1 : public GuideKnowTerrainTagFsmBase {
public:
    GuideKnowTerrainTagFsmStep1() : GuideKnowTerrainTagFsmBase(1) {}

private:
    void Begin(GuideForm& overlay) override;

    std::optional<int> openFormSerialId;  ///< of the detail form that the tip has opened
};

/// In a wheel's detail form: points at the tuning panel until a value changes or the form closes.
class GuideRemakeFsmStep1 : public GuideRemakeFsmBase {
public:
    GuideRemakeFsmStep1() : GuideRemakeFsmBase(1) {}

private:
    void Begin(GuideForm& overlay) override;
    void Watch(GuideForm& overlay) override;

    bool isSuccessShowAnim = false;
};

/// Opens the form that shows the mode buttons at work; that form ends the group.
class GuideChangeModeFsmStep1 : public GuideChangeModeFsmBase {
public:
    GuideChangeModeFsmStep1() : GuideChangeModeFsmBase(1) {}

private:
    void Begin(GuideForm& overlay) override;
};

}  // namespace rt::VyRace
