#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/fsm/Fsm.h"
#include "race/ui/guide/GameGuideCtrl.h"

namespace rt::VyRace {

class BlockInstanceForGuideBuild;

/// A step of the builder tutorial. It begins with an empty overlay whose mask blocks everything.
class GameGuideFsmBase : public FsmState<GameGuideCtrl> {
protected:
    explicit GameGuideFsmBase(int stepIndex) : _stepIndex(stepIndex) {}

    /// The step's own beginning, and its look at the player's progress in every frame. The overlay is open in both.
    virtual void Begin(GuideForm& overlay) = 0;
    virtual void Watch(GuideForm& /*overlay*/) {}
    void OnLeave(bool isShutdown) override;

    /// Frames the node at the path, which the mask then lets through. Without such a node the group is abandoned: null.
    RectTransform* Highlight(GuideForm& overlay, std::string_view path);
    /// Abandons the group, for a mask without a hole would lock the game.
    void GiveUp(std::string_view missing);
    static void Tap(GuideForm& overlay, const RectTransform& node);
    static Vec2 ScreenPoint(const RectTransform& node);

    static void ClearFlag(std::string_view key);
    /// Reads the flag and clears it.
    static bool ConsumeFlag(std::string_view key);

    /// They end when the step does.
    std::vector<Subscription> Subscriptions;

private:
    void OnEnter() final;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) final;

    int _stepIndex;
};

/// Waits for the controller's `ExpectedDrop`, showing the way from the palette to a ghost of the block.
class GuidePlaceBlockStep : public GameGuideFsmBase {
protected:
    GuidePlaceBlockStep(int stepIndex, std::string_view analyticsMark) : GameGuideFsmBase(stepIndex), _mark(analyticsMark) {}

    virtual void GoOn() = 0;
    /// A node of the palette that the settings name for this step; empty for the block's own cell.
    virtual std::string_view PalettePath() const { return {}; }

private:
    void Begin(GuideForm& overlay) override;
    void Watch(GuideForm& overlay) override;
    void OnLeave(bool isShutdown) override;
    void ShowInstallBlockAnim(GuideForm& overlay);

    std::string_view _mark;
    std::shared_ptr<BlockInstanceForGuideBuild> _BlockInstanceForGuideBuild;
};

/// Points at the start button and waits for it to be pressed.
class GuidePressStartStep : public GameGuideFsmBase {
protected:
    using GameGuideFsmBase::GameGuideFsmBase;

    virtual void GoOn() { Owner().FinishCurGuide(); }

private:
    void Begin(GuideForm& overlay) override;
    void Watch(GuideForm& overlay) override;
    void ShowHighLightStartGameBtn(GuideForm& overlay);
};

}  // namespace rt::VyRace
