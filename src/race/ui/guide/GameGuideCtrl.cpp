/*
 * Decides when a lesson of the builder tutorial may run, and owns its state while it does. A
 * request goes through `StartGuideGroup`, which either starts a state machine of the group's steps
 * or queues the group until the overlay form is open and the running group has ended. Settings
 * load first, then the overlay is opened and adopted, and then the queue is worked off. Finishing
 * and abandoning both pass through `EndGroup`, which destroys the machine and tries the next
 * request. The steps, the board and the palette read the current group and step from here.
 */
#include "race/ui/guide/GameGuideCtrl.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "race/flow/data/RaceAssetUtility.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/guide/GuideSteps.h"
#include "race/ui/inventory/UIBuilderSystem.h"
#include "shell/GameLuncherEntry.h"
#include "shell/guide/GuideForm.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {
namespace {

using Group = GameGuideGroupTypeEnum;

/// Starts a machine of the group's steps at the first of them.
void RunSteps(GameGuideCtrl& owner, GameGuideDefine::StepOrder order) {
    GameGuideDefine::StepList steps = order();
    if (steps.empty()) return;
    const FsmStateBase& first = *steps.front();
    // The reference makes `typeid` yield the step's actual class. It has to be read before the
    // list is moved into the machine.
    const std::type_index firstType = typeid(first);
    GameLuncherEntry::Fsm->CreateFsm(owner, std::move(steps))->ChangeState(firstType);
}

bool HasFreeCopy(int blockId) {
    const auto entry = UIBuilderSystem::Instance().GetUIBlockData(blockId);
    return entry && entry->Capacity > 0;
}

/// Closed forms wait in their pool under the same root, and must not be found.
Node* FindVisible(Node& parent, std::string_view path) {
    // The path is tried from this node first, then from each active child in turn, depth first.
    // Inactive branches are skipped whole.
    if (Node* found = parent.Find(path); found && found->IsActive()) return found;
    for (const auto& child : parent.Children()) {
        if (Node* found = child->IsActive() ? FindVisible(*child, path) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

void GameGuideCtrl::InitGameGuide() {
    if (IsInitSuccess) return;
    IsInitSuccess = true;
    // Loading may end after this object is gone, so the callbacks hold a handle and test it
    // instead of using `this`.
    const Handle<GameGuideCtrl> self = this;
    GameLuncherEntry::Resource->LoadAsset<GameGuideSettings>(
        RaceAssetUtility::GetSoAsset(GameGuideSettings::AssetName), ResourceComponent::DefaultPriority,
        [self](std::shared_ptr<GameGuideSettings> setting) {
            if (!self) return;
            self->_setting = std::move(setting);
            self->RequestOverlay();
        },
        [self](const std::string&) {
            // Lets a later request try the load again; groups already queued stay queued.
            if (self) self->IsInitSuccess = false;
        });
}

const GameGuideSettings& GameGuideCtrl::Setting() const {
    static const GameGuideSettings Defaults;
    return _setting ? *_setting : Defaults;
}

void GameGuideCtrl::RequestOverlay() {
    UIComponent& ui = *GameLuncherEntry::UI;
    // An overlay that is already open is taken over at once, without waiting for an event.
    if (auto* open = UniversalUIExtension::GetUIForm<GuideForm>(ui, UIFormId::GuideForm)) return Adopt(*open);
    if (const auto serialId = UniversalUIExtension::OpenUIForm(ui, UIFormId::GuideForm)) GuideFormSerialId = serialId;

    // The combat tutorial opens the same form; only the opening that was asked for here is taken.
    _formOpened = GameLuncherEntry::Event->Subscribe<OpenUIFormSuccessEventArgs>([this](const OpenUIFormSuccessEventArgs& opened) {
        if (auto* overlay = opened.As<GuideForm>(); overlay && overlay->SerialId() == GuideFormSerialId) Adopt(*overlay);
    });
}

void GameGuideCtrl::Adopt(GuideForm& overlay) {
    _formOpened.Reset();
    _overlay = &overlay;
    GuideFormSerialId = overlay.SerialId();
    // The overlay stays hidden until a group starts.
    overlay.GetNode().SetActive(false);
    ActivateGuideFromWaitQueue();
}

GuideForm* GameGuideCtrl::ActivatedGuideFormLogic() const {
    // The serial number is compared as well, so the same form object opened again under another
    // number does not count as this tutorial's overlay.
    return _overlay && _overlay->IsOpen() && _overlay->SerialId() == GuideFormSerialId ? _overlay.Get() : nullptr;
}

/// Every level's end and every change of mode closes all forms, the overlay among them.
void GameGuideCtrl::OnUpdate() {
    if (!ActivatedGuideFormLogic()) AbandonCurGuide();
}

void GameGuideCtrl::OnDestroy() {
    if (GameLuncherEntry::Fsm) GameLuncherEntry::Fsm->DestroyFsm<GameGuideCtrl>();
}

void GameGuideCtrl::StartGuideGroup(Group group) {
    GuideForm* overlay = ActivatedGuideFormLogic();
    if (!overlay) {
        // Has to come before the push: without an overlay, `EndGroup` clears the queue and would
        // drop the new request with it.
        AbandonCurGuide();
        WaitOpenGuideGroupQueue.push_back(group);
        // While the settings are still loading, `InitGameGuide` returns at once and the queued
        // group waits for `Adopt`.
        return _setting ? RequestOverlay() : InitGameGuide();
    }
    const auto& groups = GameGuideDefine::TotalGuideGroupMap();
    const auto steps = groups.find(group);
    // A group that is not due is dropped here, not queued. One that is queued below gets checked
    // again when its turn comes, as the level or the stock may have changed by then.
    if (steps == groups.end() || !CheckCanOpenGuide(group)) return;
    if (IsInGuiding()) return WaitOpenGuideGroupQueue.push_back(group);

    CurGuideGroupIndex = group;
    CurGuideStepIndex = 1;
    overlay->GetNode().SetActive(true);
    // Comes last because a step can abandon the group as it begins, and `AbandonCurGuide` does
    // nothing until the current group is set.
    RunSteps(*this, steps->second);
}

/// A request that is no longer due must not hold up those behind it.
void GameGuideCtrl::ActivateGuideFromWaitQueue() {
    while (!WaitOpenGuideGroupQueue.empty() && !IsInGuiding() && ActivatedGuideFormLogic()) {
        const Group next = WaitOpenGuideGroupQueue.front();
        // Removed before the start, since starting a group can lead back into this queue.
        WaitOpenGuideGroupQueue.pop_front();
        StartGuideGroup(next);
    }
}

bool GameGuideCtrl::CheckCanOpenGuide(Group group) const {
    RaceUserComponent& record = *GameLuncherEntry::UserRacing;
    if (std::ranges::count(record.Data().ComplatedGuideGroupIdList, int(group)) > 0) return false;

    const GameGuideSettings& setting = Setting();
    const int level = record.GetUILevelId();
    // Most lessons belong to one exact level and are missed once the player has passed it, while
    // the remake lesson stays due. If both levels were 5, a player at level 7 could still get
    // `GuideRemake` but not `GuideBuildWheel`.
    switch (group) {
        case Group::GuideBuildWheel: return level == setting.BuildWheelLevel && HasFreeCopy(setting.BuildWheelBlockId);
        case Group::GuideBuildAcc: return level == setting.BuildAccLevel && HasFreeCopy(setting.BuildAccBlockId);
        case Group::GuideKnowTerrainTag: return level == setting.KnowTerrainTagLevel;
        case Group::GuideRemake: return level >= setting.RemakeLevel;
        case Group::GuideBuileWholeCar: return level == setting.GuideBuildWholeCarLevel;
        case Group::GuideChangeGameMode: return level == setting.GuideChangeModeLevel;
    }
    return false;
}

void GameGuideCtrl::FinishCurGuide() {
    RaceUserComponent& record = *GameLuncherEntry::UserRacing;
    // Recorded before `EndGroup`, which forgets the group and may start the next one. A second
    // request for the same group still in the queue then fails its check. If the overlay has
    // closed, the group is not recorded and may come again.
    if (CurGuideGroupIndex && ActivatedGuideFormLogic()) record.Data().ComplatedGuideGroupIdList.push_back(int(*CurGuideGroupIndex));
    EndGroup();
    record.Save();
}

void GameGuideCtrl::AbandonCurGuide() {
    // `OnUpdate` calls this in each frame without an overlay, so it must do nothing when no group
    // runs.
    if (IsInGuiding()) EndGroup();
}

void GameGuideCtrl::EndGroup() {
    // Reset first, because the queue starts nothing while a group counts as running.
    CurGuideGroupIndex.reset();
    CurGuideStepIndex = -1;
    if (GuideForm* overlay = ActivatedGuideFormLogic()) {
        overlay->HideGuideElement(false);
        overlay->GetNode().SetActive(false);
    } else {
        WaitOpenGuideGroupQueue.clear();  // they were asked for by screens that have closed with it
    }
    // The old machine must be gone before the next group creates one for the same owner. If there
    // was none to destroy, the queue is left alone.
    if (!GameLuncherEntry::Fsm->DestroyFsm<GameGuideCtrl>()) return Log::Error("无法删除状态机");
    ActivateGuideFromWaitQueue();
    // Logged after the queue has run, so the values tell whether another group has already
    // started.
    Log::Info("成功删除状态机 {0} ; {1}", !IsInGuiding(), IsInGuiding());
}

bool GameGuideCtrl::IsLimitingPlacement() const {
    return CurGuideGroupIndex == Group::GuideBuildWheel || CurGuideGroupIndex == Group::GuideBuildAcc ||
           CurGuideGroupIndex == Group::GuideBuileWholeCar;
}

std::optional<GuidedDrop> GameGuideCtrl::ExpectedDrop() const {
    const GameGuideSettings& setting = Setting();
    if (CurGuideGroupIndex == Group::GuideBuildWheel) return GuidedDrop{setting.BuildWheelBlockId, setting.BuildWheelDragEndPos};
    if (CurGuideGroupIndex == Group::GuideBuildAcc) return GuidedDrop{setting.BuildAccBlockId, setting.BuildAccDragEndIndex};
    if (CurGuideGroupIndex != Group::GuideBuileWholeCar) return std::nullopt;
    // This group wants a different drop at each step. From step 4 on there is none, although
    // `IsLimitingPlacement` stays true until the group ends.
    switch (CurGuideStepIndex) {
        case 1: return GuidedDrop{setting.GuideBuildWholeCarBoxBlockId, setting.GuideBuildWholeCarBoxDragEndGridPos};
        case 2: return GuidedDrop{setting.GuideBuildWholeCarWheelBlockId, setting.GuideBuildWholeCarWheelDragEndGridPosA};
        case 3: return GuidedDrop{setting.GuideBuildWholeCarWheelBlockId, setting.GuideBuildWholeCarWheelDragEndGridPosB};
        default: return std::nullopt;
    }
}

Node* GameGuideCtrl::GetUIRootTrs() const {
    Log::Info("The tutorial looks for its controls in the UI group '{}'.", "Default");
    return GameLuncherEntry::UI->GetNode().Find("Forms/Group - Default");
}

RectTransform* GameGuideCtrl::FindUIRectTransform(std::string_view findPath) const {
    Node* root = GetUIRootTrs();
    // An empty path, as a setting left blank would give, counts as not found and starts no search.
    Node* found = root && !findPath.empty() ? FindVisible(*root, findPath) : nullptr;
    return found ? found->Get<RectTransform>() : nullptr;
}

}  // namespace rt::VyRace
