/*
 * Turns a finger held on the touch area into the driving flag in GameProgressMgr, the matching
 * idle or go picture, and the engine sound. Presses and lifts go through SetIsGoing, which changes
 * the flag and pictures together, and the handlers then add the sound. The event subscriptions
 * last from OnEnable to OnDisable.
 */
#include "race/ui/hud/StartTipView.h"

#include "engine/scene/data/Fields.h"
#include "framework/data/DataNodeComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIEvents.h"
#include "race/flow/GameProgressMgr.h"
#include "race/ui/guide/GameGuideDefine.h"
#include "shell/GameLuncherEntry.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt::VyRace {
namespace {

constexpr float EngineChangeSeconds = 1;
constexpr float EngineStopSeconds = 0.5f;

}  // namespace

void StartTipView::Describe(Fields& fields) {
    fields.Required("StateIdle", state_idle);
    fields.Required("StateGo", state_go);
    fields.Required("Button", btnClick);
}

void StartTipView::SetIsGoing(bool going) {
    mIsGoing = going;
    state_go->SetActive(going);
    state_idle->SetActive(!going);
    GameProgressMgr::Instance().IsTouchDownScooter = going;
}

void StartTipView::OnEnable() {
    SetIsGoing(false);
    _subscriptions.push_back(btnClick->OnClickDownEvent.Subscribe([this] { OnHoldDown(); }));
    _subscriptions.push_back(btnClick->OnClickUpEvent.Subscribe([this] { OnHoldUp(); }));
    // An opening form counts as a lift, so the car does not drive on beneath it.
    _subscriptions.push_back(GameLuncherEntry::Event->Subscribe<OpenUIFormSuccessEventArgs>([this](const auto&) { OnHoldUp(); }));
}

void StartTipView::OnDisable() {
    // Dropping the subscriptions ends them. Without this, each new enable would add another set of
    // handlers.
    _subscriptions.clear();
    // A hidden control never hears its finger lift.
    if (GameProgressMgr* progress = GameProgressMgr::TryInstance()) progress->IsTouchDownScooter = false;
    // The sound component, like the progress manager above, may already be gone when the control
    // is disabled, so it is tested first.
    if (GameLuncherEntry::Sound) UniversalSoundExtension::CloseCarEngine(*GameLuncherEntry::Sound, EngineStopSeconds);
}

void StartTipView::OnHoldDown() {
    SetIsGoing(true);
    UniversalSoundExtension::PlayCarEngine(*GameLuncherEntry::Sound, true, EngineChangeSeconds);
    GameLuncherEntry::DataNode->SetData(GuideDataNodeDefine::DN_GameFormAccBtnIsDisplay, true);
}

void StartTipView::OnHoldUp() {
    SetIsGoing(false);
    UniversalSoundExtension::PlayCarEngine(*GameLuncherEntry::Sound, false, EngineChangeSeconds);
}

}  // namespace rt::VyRace
