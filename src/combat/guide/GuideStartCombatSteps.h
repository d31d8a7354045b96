#pragma once

#include "combat/flow/CombatCoreStepBase.h"
#include "combat/guide/GameGuideMgr.h"

namespace rt::Combat {

/// A step of the first-car tutorial. It begins with an empty overlay that lets input through only to the last highlight.
class GuideStartCombatFsmBase : public ListeningState<GameGuideMgr> {
protected:
    void BeginStep(int stepIndex);
    /// Waits for a part to be dragged from the palette to its cell, and shows how.
    void BeginDragStep(int stepIndex, const GameGuideSettings::Placement& placement);
    void Highlight(RectTransform* control);

    bool IsCompleteStepGuide = false;
};

/// A step that gives way to `TNext` once it is complete.
template <class TNext>
class GuideStepBefore : public GuideStartCombatFsmBase {
    void OnUpdate(float, float) override {
        if (IsCompleteStepGuide) ChangeState<TNext>();
    }
};

/// Press the right pedal. Should the fight end without that, so does the tutorial.
class GuideStartCombatFsmStep6 : public GuideStartCombatFsmBase {
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool mWaitShowAnim = false;
};

/// Press the fight button.
class GuideStartCombatFsmStep5 : public GuideStepBefore<GuideStartCombatFsmStep6> {
    void OnEnter() override;
};

class GuideStartCombatFsmStep4 : public GuideStepBefore<GuideStartCombatFsmStep5> {
    void OnEnter() override { BeginDragStep(4, Owner().GuideSetting().Weapon); }
};

class GuideStartCombatFsmStep3 : public GuideStepBefore<GuideStartCombatFsmStep4> {
    void OnEnter() override { BeginDragStep(3, Owner().GuideSetting().RightWheel); }
};

class GuideStartCombatFsmStep2 : public GuideStepBefore<GuideStartCombatFsmStep3> {
    void OnEnter() override { BeginDragStep(2, Owner().GuideSetting().LeftWheel); }
};

class GuideStartCombatFsmStep1 : public GuideStepBefore<GuideStartCombatFsmStep2> {
    void OnEnter() override { BeginDragStep(1, Owner().GuideSetting().Body); }
};

}  // namespace rt::Combat
