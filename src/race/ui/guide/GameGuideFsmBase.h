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
    static void SendMark(std::string_view mark);

    /// The drag pointer: from the block's palette cell, or the node at `palettePath`, to a ghost of the block in the controller's
    /// `ExpectedDrop`. Null, with the group abandoned, when the build screen cannot show it.
    std::shared_ptr<BlockInstanceForGuideBuild> ShowInstallBlockAnim(GuideForm& overlay, std::string_view palettePath);
    static void FinishGhost(std::shared_ptr<BlockInstanceForGuideBuild>& ghost);
    /// The start-button pointer.
    void ShowHighLightStartGameBtn(GuideForm& overlay);

    /// They end when the step does.
    std::vector<Subscription> Subscriptions;

private:
    void OnEnter() final;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) final;

    int _stepIndex;
};

// Each group's steps derive from a base of their own, which adds nothing but the group's name.
class GuideBuildWheelFsmBase : public GameGuideFsmBase {
protected:
    using GameGuideFsmBase::GameGuideFsmBase;
};

class GuideBuildAccFsmBase : public GameGuideFsmBase {
protected:
    using GameGuideFsmBase::GameGuideFsmBase;
};

class GuideKnowTerrainTagFsmBase : public GameGuideFsmBase {
protected:
    using GameGuideFsmBase::GameGuideFsmBase;
};

class GuideRemakeFsmBase : public GameGuideFsmBase {
protected:
    using GameGuideFsmBase::GameGuideFsmBase;
};

class GuideBuildWholeCarFsmBase : public GameGuideFsmBase {
protected:
    using GameGuideFsmBase::GameGuideFsmBase;
};

class GuideChangeModeFsmBase : public GameGuideFsmBase {
protected:
    using GameGuideFsmBase::GameGuideFsmBase;
};

/// Waits for the controller's `ExpectedDrop`, showing the way from the palette to a ghost of the block.
template <class TGroupBase>
class GuidePlaceBlockStep : public TGroupBase {
protected:
    GuidePlaceBlockStep(int stepIndex, std::string_view analyticsMark) : TGroupBase(stepIndex), _mark(analyticsMark) {}

    virtual void GoOn() = 0;
    /// A node of the palette that the settings name for this step; empty for the block's own cell.
    virtual std::string_view PalettePath() const { return {}; }

private:
    void Begin(GuideForm& overlay) override {
        GameGuideFsmBase::ClearFlag(GuideDataNodeDefine::DN_BuildFormHoldIsStart);
        GameGuideFsmBase::ClearFlag(GuideDataNodeDefine::DN_BuildFormReplaceIsComplated);
        _ghost = this->ShowInstallBlockAnim(overlay, PalettePath());
    }
    void Watch(GuideForm&) override {
        if (!GameGuideFsmBase::ConsumeFlag(GuideDataNodeDefine::DN_BuildFormReplaceIsComplated)) return;
        GameGuideFsmBase::SendMark(_mark);
        GoOn();
    }
    void OnLeave(bool isShutdown) override {
        GameGuideFsmBase::FinishGhost(_ghost);
        TGroupBase::OnLeave(isShutdown);
    }

    std::string_view _mark;
    std::shared_ptr<BlockInstanceForGuideBuild> _ghost;
};

/// Points at the start button and waits for it to be pressed.
template <class TGroupBase>
class GuidePressStartStep : public TGroupBase {
protected:
    using TGroupBase::TGroupBase;

    virtual void GoOn() { this->Owner().FinishCurGuide(); }

private:
    void Begin(GuideForm& overlay) override {
        GameGuideFsmBase::ClearFlag(GuideDataNodeDefine::DN_BuildFormClickStartBtn);
        this->ShowHighLightStartGameBtn(overlay);
    }
    void Watch(GuideForm&) override {
        if (GameGuideFsmBase::ConsumeFlag(GuideDataNodeDefine::DN_BuildFormClickStartBtn)) GoOn();
    }
};

}  // namespace rt::VyRace
