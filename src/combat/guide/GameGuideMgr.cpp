/*
 * Runs the combat tutorial, a group of steps shown on an overlay form. A group starts when the
 * garage form opens, provided that the record and the settings allow it; if the overlay is not
 * there yet or another group is running, it waits in a queue. Adopting the overlay or finishing a
 * group takes the next one from that queue. The running group lives in its own state machine,
 * whose data tells the rest of the game what the player is expected to do.
 */
#include "combat/guide/GameGuideMgr.h"

#include <algorithm>

#include "combat/data/CombatAssetUtility.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/guide/GuideStartCombatSteps.h"
#include "combat/ui/garage/CombatBuildForm.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIEvents.h"
#include "shell/assets/SoComponent.h"
#include "shell/guide/GuideForm.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::Combat {

void GameGuideMgr::InitGameGuide() {
    // The settings double as the sign that this has run, so a second call neither subscribes nor
    // opens the overlay again.
    if (_guideSetting) return;
    _guideSetting = GameLuncherEntry::So->GetSo<GameGuideSettings>(CombatAssetUtility::GetSoAsset(GameAssetNameDefine::GuideSetting));
    if (!_guideSetting) return Log::Error("The combat tutorial's settings are not loaded.");

    _formOpened =
        GameLuncherEntry::Event->Subscribe<OpenUIFormSuccessEventArgs>([this](const auto& event) { OpenUIFormSuccessEventHandler(event); });
    UIComponent& ui = *GameLuncherEntry::UI;
    // An overlay that is already open fires no further event, so it is adopted directly; a new one
    // arrives through the handler.
    if (auto* overlay = UniversalUIExtension::GetUIForm<GuideForm>(ui, UIFormId::GuideForm))
        Adopt(*overlay);
    else
        UniversalUIExtension::OpenUIForm(ui, UIFormId::GuideForm);
}

void GameGuideMgr::Clear() {
    _formOpened.Reset();
    // Without settings CheckCanOpenGuide refuses every group. A group cut off here is not entered
    // in the record, so it can start over from its first step.
    _guideSetting.reset();
    if (CurActivatedGroupFsm) EndGroup();
}

// The two forms may open in either order: if the garage form comes first, its group waits in the
// queue until Adopt takes it out.
void GameGuideMgr::OpenUIFormSuccessEventHandler(const OpenUIFormSuccessEventArgs& event) {
    if (auto* overlay = event.As<GuideForm>()) Adopt(*overlay);
    if (event.As<CombatBuildForm>()) StartGuideGroup(GameGuideGroupTypeEnum::GuideStartCombat);
}

void GameGuideMgr::Adopt(GuideForm& overlay) {
    _overlay = &overlay;
    // Hidden until a group needs it, and before the queue is read, since a waiting group shows it
    // again.
    overlay.GetNode().SetActive(false);
    ActivateGuideFromWaitQueue();
}

GuideForm* GameGuideMgr::ActivatedGuideFormLogic() const { return _overlay && _overlay->IsOpen() ? _overlay.Get() : nullptr; }

void GameGuideMgr::ActivateGuideFromWaitQueue() {
    if (WaitOpenGuideGroupQueue.empty()) return;
    const GameGuideGroupTypeEnum group = WaitOpenGuideGroupQueue.front();
    // Removed before the start, because StartGuideGroup may put the group back at the end of the
    // queue.
    WaitOpenGuideGroupQueue.pop_front();
    StartGuideGroup(group);
}

void GameGuideMgr::StartGuideGroup(GameGuideGroupTypeEnum group) {
    // Groups from the queue are checked again here, so one that was queued twice is dropped after
    // it has been finished once.
    if (!CheckCanOpenGuide(group)) return;
    GuideForm* overlay = ActivatedGuideFormLogic();
    if (!overlay || IsInGuiding()) return WaitOpenGuideGroupQueue.push_back(group);

    CurGuideGroupIndex = group;
    overlay->GetNode().SetActive(true);
    CurActivatedGroupFsm =
        GameLuncherEntry::Fsm->CreateFsm<GuideStartCombatFsmStep1, GuideStartCombatFsmStep2, GuideStartCombatFsmStep3,
                                         GuideStartCombatFsmStep4, GuideStartCombatFsmStep5, GuideStartCombatFsmStep6>(*this);
    CurActivatedGroupFsm->Start<GuideStartCombatFsmStep1>();
}

bool GameGuideMgr::CheckCanOpenGuide(GameGuideGroupTypeEnum group) const {
    const CombatUserLocalData& record = CombatUserComponent::Instance().Data;
    const bool isCompleted = std::ranges::count(record.ComplatedGuideGroupIdList, static_cast<int>(group)) > 0;
    // The level has to match exactly: with the settings at level 1, a record at level 2 no longer
    // gets the tutorial. The null test comes first and guards the read of the settings.
    return _guideSetting && !isCompleted && record.CurLv == _guideSetting->Level;
}

void GameGuideMgr::FinishCurGuide() {
    if (!CurGuideGroupIndex) return;
    CombatUserComponent& user = CombatUserComponent::Instance();
    // Recorded before EndGroup, which resets the index, and before the queue is read, so that the
    // same group is not started again.
    user.Data.ComplatedGuideGroupIdList.push_back(static_cast<int>(*CurGuideGroupIndex));
    EndGroup();
    ActivateGuideFromWaitQueue();
    user.Save();
}

void GameGuideMgr::EndGroup() {
    CurGuideGroupIndex.reset();
    if (_overlay) _overlay->GetNode().SetActive(false);
    if (!GameLuncherEntry::Fsm->DestroyFsm<GameGuideMgr>()) return Log::Error("无法删除状态机");
    // The shared pointer keeps the machine's object alive after DestroyFsm, so it can still be
    // asked for its state.
    Log::Info("成功删除状态机 {} ; {}", CurActivatedGroupFsm->IsDestroyed(), CurActivatedGroupFsm->IsRunning());
    CurActivatedGroupFsm.reset();
}

// Gives -1 when no group is running or its steps have not set an index yet.
int GameGuideMgr::CurGuideStepIndex() const {
    const int* step = CurActivatedGroupFsm ? CurActivatedGroupFsm->GetData<int>(GuideFsmDataIndexDefine::GuideStepIndex) : nullptr;
    return step ? *step : -1;
}

// Has a value only while a step waits for a part to be installed. A step that sets
// IsWaitInstallPart has to set WaitInstalledInfo as well, since the second is read on the strength
// of the first.
std::optional<GuideInstalledInfo> GameGuideMgr::IsGuideInstallToSpecifiedlGridPos() const {
    if (!IsInGuiding()) return std::nullopt;
    const bool* isWaiting = CurActivatedGroupFsm->GetData<bool>(GuideFsmDataIndexDefine::IsWaitInstallPart);
    if (!isWaiting || !*isWaiting) return std::nullopt;
    return *CurActivatedGroupFsm->GetData<GuideInstalledInfo>(GuideFsmDataIndexDefine::WaitInstalledInfo);
}

Node* GameGuideMgr::GetUIRootTrs() { return GameLuncherEntry::UI->GetNode().Find("Forms/Group - Default"); }

// The path is relative to the node from GetUIRootTrs. A missing root, a missing node and a node
// without a RectTransform all end in the same error and null, which the caller has to expect.
RectTransform* GameGuideMgr::FindUIRectTransform(const std::string& findPath) {
    const Node* root = GetUIRootTrs();
    const Node* node = root ? root->Find(findPath) : nullptr;
    RectTransform* frame = node ? node->Get<RectTransform>() : nullptr;
    if (!frame) Log::Error("The combat tutorial can not find '{}'.", findPath);
    return frame;
}

}  // namespace rt::Combat
