#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "combat/build/CarPartPlacer.h"
#include "combat/guide/GameGuideSettings.h"
#include "framework/fsm/Fsm.h"

namespace rt {
class GuideForm;
class RectTransform;
struct OpenUIFormSuccessEventArgs;
}  // namespace rt

namespace rt::Combat {

enum class GameGuideGroupTypeEnum { GuideStartCombat };

/// The names of what a running group tells the manager.
struct GuideFsmDataIndexDefine {
    static constexpr auto GuideStepIndex = "GuideStepIndex";        ///< int, from 1
    static constexpr auto IsWaitInstallPart = "IsWaitInstallPart";  ///< bool
    static constexpr auto WaitInstalledInfo = "WaitInstalledInfo";  ///< GuideInstalledInfo
};

/// Runs the combat tutorial, once for each save record, on the shell's overlay.
class GameGuideMgr {
public:
    /// Opens the overlay, and from then on starts the tutorial when the garage opens.
    void InitGameGuide();
    /// Stops a running group without completing it.
    void Clear();

    /// The group waits its turn while the overlay is missing or in use.
    void StartGuideGroup(GameGuideGroupTypeEnum group);
    bool CheckCanOpenGuide(GameGuideGroupTypeEnum group) const;
    /// Records the running group as completed, ends it and saves.
    void FinishCurGuide();

    bool IsInGuiding() const { return CurActivatedGroupFsm && CurActivatedGroupFsm->IsRunning(); }
    bool IsInGuideGroup(GameGuideGroupTypeEnum group) const { return IsInGuiding() && CurGuideGroupIndex == group; }
    /// From 1; -1 while no group runs.
    int CurGuideStepIndex() const;
    /// Where the dragged part has to go, while a step waits for one.
    std::optional<GuideInstalledInfo> IsGuideInstallToSpecifiedlGridPos() const;

    /// For the steps.
    const GameGuideSettings& GuideSetting() const { return *_guideSetting; }
    GuideForm* ActivatedGuideFormLogic() const;
    /// The node of the default form group.
    static Node* GetUIRootTrs();
    /// By its path from there; null, with an error, when there is none.
    static RectTransform* FindUIRectTransform(const std::string& findPath);

private:
    void OpenUIFormSuccessEventHandler(const OpenUIFormSuccessEventArgs& event);
    void Adopt(GuideForm& overlay);
    void ActivateGuideFromWaitQueue();
    void EndGroup();

    std::shared_ptr<const GameGuideSettings> _guideSetting;
    Handle<GuideForm> _overlay;
    std::optional<GameGuideGroupTypeEnum> CurGuideGroupIndex;
    std::shared_ptr<Fsm<GameGuideMgr>> CurActivatedGroupFsm;
    std::deque<GameGuideGroupTypeEnum> WaitOpenGuideGroupQueue;
    Subscription _formOpened;
};

}  // namespace rt::Combat
