#include "race/ui/hud/StartTipView.h"

#include "engine/scene/Fields.h"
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
    fields.Required("StateIdle", _stateIdle);
    fields.Required("StateGo", _stateGo);
    fields.Required("Button", _btnClick);
}

void StartTipView::SetIsGoing(bool going) {
    _isGoing = going;
    _stateGo->SetActive(going);
    _stateIdle->SetActive(!going);
    GameProgressMgr::Instance().IsTouchDownScooter = going;
}

void StartTipView::OnEnable() {
    SetIsGoing(false);
    _subscriptions.push_back(_btnClick->OnClickDownEvent.Subscribe([this] { Hold(true); }));
    _subscriptions.push_back(_btnClick->OnClickUpEvent.Subscribe([this] { Hold(false); }));
    _subscriptions.push_back(GameLuncherEntry::Event->Subscribe<OpenUIFormSuccessEventArgs>([this](const auto&) { Hold(false); }));
}

void StartTipView::OnDisable() {
    _subscriptions.clear();
    // A hidden control never hears its finger lift.
    if (GameProgressMgr* progress = GameProgressMgr::TryInstance()) progress->IsTouchDownScooter = false;
    if (GameLuncherEntry::Sound) UniversalSoundExtension::CloseCarEngine(*GameLuncherEntry::Sound, EngineStopSeconds);
}

void StartTipView::Hold(bool held) {
    SetIsGoing(held);
    UniversalSoundExtension::PlayCarEngine(*GameLuncherEntry::Sound, held, EngineChangeSeconds);
    if (held) GameLuncherEntry::DataNode->SetData(GuideDataNodeDefine::DN_GameFormAccBtnIsDisplay, true);
}

}  // namespace rt::VyRace
