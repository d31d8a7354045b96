#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Signal.h"
#include "race/ui/guide/GameGuideDefine.h"
#include "race/ui/guide/GameGuideSettings.h"
#include "shell/util/SceneSingleton.h"

namespace rt {
class FsmBase;
class GuideForm;
class RectTransform;
}  // namespace rt

namespace rt::VyRace {

/// A block that the tutorial wants in a cell.
struct GuidedDrop {
    int BlockId = 0;
    Vector3Int Cell;
};

/// Runs the builder tutorial: one group of steps at a time, and each group once for a player.
class GameGuideCtrl : public SceneSingleton<GameGuideCtrl> {
public:
    /// While set, nothing can be dragged out of the palette.
    bool IsLimitBuildFormDrag = false;
    /// Of the running group, from 1; -1 when none runs.
    int CurGuideStepIndex = -1;

    /// Starts loading the settings, once.
    void InitGameGuide();
    /// The defaults until they have loaded.
    const GameGuideSettings& Setting() const;

    /// Starts the group if it is due: at once, or when the overlay has opened and the groups before it have ended.
    void StartGuideGroup(GameGuideGroupTypeEnum group);
    bool CheckCanOpenGuide(GameGuideGroupTypeEnum group) const;
    /// Ends the running group for good.
    void FinishCurGuide();
    /// Ends the running group without recording it, so that it may come again.
    void AbandonCurGuide();

    bool IsInGuiding() const { return CurGuideGroupIndex.has_value(); }
    bool IsInGuideGroup(GameGuideGroupTypeEnum group) const { return CurGuideGroupIndex == group; }
    /// During the building lessons the board takes nothing but `ExpectedDrop`, and palette cells ignore taps.
    bool IsLimitingPlacement() const;
    bool IsBlockClickBlockCellView() const { return IsLimitingPlacement(); }
    std::optional<GuidedDrop> ExpectedDrop() const;

    /// The overlay, while it is open and this tutorial's.
    GuideForm* ActivatedGuideFormLogic() const;
    /// The root of the default group of forms.
    Node* GetUIRootTrs() const;
    /// The visible node at that path, from any depth of the open forms; null when there is none.
    RectTransform* FindUIRectTransform(std::string_view findPath) const;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void RequestOverlay();
    void Adopt(GuideForm& overlay);
    void ActivateGuideFromWaitQueue();
    void EndGroup();

    bool IsInitSuccess = false;  ///< the settings are loading or loaded
    std::shared_ptr<GameGuideSettings> _setting;
    std::optional<int> GuideFormSerialId;  ///< of the overlay that was asked for
    Handle<GuideForm> _overlay;
    Subscription _formOpened;
    std::optional<GameGuideGroupTypeEnum> CurGuideGroupIndex;
    std::deque<GameGuideGroupTypeEnum> WaitOpenGuideGroupQueue;
};

}  // namespace rt::VyRace
