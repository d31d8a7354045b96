/*
 * Carries a fight from the request for the arena to the way back to the garage, one state after
 * another. The load step asks for the arena, has the cars shown in it and opens the fight form;
 * the combat step counts down, starts the fight and waits for its result. The settlement step
 * shows the form for that result and is left from outside, through
 * CombatGameCoreMgr::ExitFightScene. The arena's name and the win flag travel in the state
 * machine's data, so that a later step can read what an earlier one has set.
 */
#include "combat/flow/CombatFightSteps.h"

#include "combat/AnalyticsLog.h"
#include "combat/CombatEvents.h"
#include "combat/build/BuildGridMgr.h"
#include "combat/build/BuildPartEntityMgr.h"
#include "combat/fight/CombatFightMgr.h"
#include "combat/flow/CombatGarageSteps.h"
#include "combat/flow/CombatLevelMgr.h"
#include "combat/guide/GameGuideMgr.h"
#include "combat/ui/fight/CombatFightPrepareForm.h"
#include "engine/core/Log.h"
#include "framework/entity/EntityComponent.h"
#include "framework/resource/LoadEvents.h"
#include "framework/resource/SceneComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIEvents.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/splash/SplashView.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::Combat {
namespace {

constexpr float CountdownSeconds = 3;
constexpr float EngineFadeSeconds = 0.5f;

/// The tutorial's overlay stays while it is in use.
void CloseForms(const CombatGameCoreMgr& core) {
    UIComponent& ui = *GameLuncherEntry::UI;
    ui.CloseAllLoadingUIForms();
    for (const auto& form : ui.GetAllLoadedUIForms()) {
        // A null entry counts as kept only so that it is skipped; testing it first also guards the
        // call on `form`.
        const bool isKept = !form || (core.IsInGuiding() && form->UIFormDRId() == static_cast<int>(UIFormId::GuideForm));
        if (!isKept) ui.CloseUIForm(form->SerialId());
    }
}

// The data is null until a fight has begun, and that counts as not won.
bool IsPlayerWin(const FsmBase& machine) {
    const bool* isWin = machine.GetData<bool>(CombatFsmConstant::IsPlayerWin);
    return isWin && *isWin;
}

}  // namespace

// Both listeners are in place before the scene is asked for, so its answer can not be missed.
void CombatCoreStepLoadCombatAsset::OnEnter() {
    if (BuildGridMgr::Instance) BuildGridMgr::Instance->SetBuildContainerHideOrShow(false);
    // The layout is kept in a member because the cars are shown only once the arena has loaded,
    // when the board no longer holds them.
    mPlayerFightCarData = BuildPartEntityMgr::Instance().ExitBulid();
    _isHudRequested = false;

    CombatLevelMgr& level = CombatLevelMgr::Instance();
    if (const auto opponent = level.CurAICarConfig()) Log::Info("加载的AI车 {} ; {}", opponent->Id, opponent->ConfigName);
    const std::string arena = level.GetNowLevelAssetName();
    // The exit step reads this name to know which scene to unload.
    Machine().SetData(CombatFsmConstant::FightLevelSceneAssetName, arena);
    Listen<LoadSceneSuccessEventArgs>([this](const auto& event) { OnArenaLoaded(event.AssetName); });
    Listen<ShowEntitySuccessEventArgs>([this](const auto&) { OnCarShown(); });
    GameLuncherEntry::Scene->LoadScene(arena);
}

void CombatCoreStepLoadCombatAsset::OnArenaLoaded(const std::string& sceneAssetName) {
    CombatFightMgr& fight = CombatFightMgr::Instance();
    fight.SetNowFightScene(sceneAssetName);
    // The Build step has stored the opponent's layout in CombatLevelMgr before a fight can be
    // asked for through its form.
    fight.ShowCars(mPlayerFightCarData, CombatLevelMgr::Instance().CurLvAICarAllCarPartInfoData);
}

// Runs for each entity that is shown, so it waits until the fight manager reports both cars, and
// the flag lets the fight form be opened only once.
void CombatCoreStepLoadCombatAsset::OnCarShown() {
    if (_isHudRequested || !CombatFightMgr::Instance().AreCarsShown()) return;
    _isHudRequested = true;
    // The old forms go before the new one is requested, as CloseForms also drops the forms that
    // are still loading.
    CloseForms(Owner());
    UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::CombatFightForm);
}

void CombatCoreStepLoadCombatAsset::OnUpdate(float, float) {
    if (_isHudRequested && CombatFightMgr::Instance().AreCarsAssembled()) ChangeState<CombatCoreStepCombating>();
}

void CombatCoreStepCombating::OnEnter() {
    mWaitStartTime = CountdownSeconds;
    // A fight that is left without a result, as through ExitFightScene, must not inherit the win
    // of the one before; OnLeave then logs it as failed.
    Machine().SetData(CombatFsmConstant::IsPlayerWin, false);
    Listen<CombatFinishFightSendResultEventArgs>([this](const auto& event) {
        // The result is stored before the change of state, since both this step's OnLeave and the
        // settlement's OnEnter read it.
        Machine().SetData(CombatFsmConstant::IsPlayerWin, event.IsPlayerWin);
        ChangeState<CombatCoreStepFightSettlement>();
    });
    Listen<OpenUIFormSuccessEventArgs>([this](const OpenUIFormSuccessEventArgs& event) {
        // The form opens some time after the request, so it gets what is left of the countdown: if
        // opening took 0.4 of the 3 seconds, it starts at 2.6.
        if (auto* form = event.As<CombatFightPrepareForm>()) form->StartDisplayCd(mWaitStartTime);
    });
    UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::CombatFightPrepareForm);
    CombatFightMgr::Instance().FollowPlayerCar();
    UniversalSoundExtension::PlayMusic(*GameLuncherEntry::Sound, CombatMusic::Fight);
}

void CombatCoreStepCombating::OnUpdate(float elapseSeconds, float) {
    if (mWaitStartTime <= 0) return;
    mWaitStartTime -= elapseSeconds;
    if (mWaitStartTime <= 0) CombatFightMgr::Instance().StartCombat();
}

void CombatCoreStepCombating::OnLeave(bool isShutdown) {
    CombatCoreStepBase::OnLeave(isShutdown);
    GameLuncherEntry::Ad->HideBannerAd();
    FightStatistics statistics = CombatFightMgr::Instance().Statistics();
    // The time counts from the entry into this step, so the countdown is part of it: 40 seconds
    // here are 37 of fighting.
    statistics.Duration = Machine().CurrentStateTime();
    if (IsPlayerWin(Machine()))
        AnalyticsLog::game_complete(statistics);
    else
        AnalyticsLog::game_fail(statistics);
}

void CombatCoreStepFightSettlement::OnEnter() {
    const bool isWin = IsPlayerWin(Machine());
    CloseForms(Owner());
    UniversalSoundExtension::PlayMusic(*GameLuncherEntry::Sound, isWin ? CombatMusic::Victory : CombatMusic::Defeat);
    UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, isWin ? UIFormId::CombatFightWinForm : UIFormId::CombatFightFailForm, isWin);
    UniversalSoundExtension::CloseCarEngine(*GameLuncherEntry::Sound, EngineFadeSeconds);
}

void CombatCoreStepExitFightScene::OnEnter() {
    // The splash covers the change of scene until the Build step sees the garage form open and
    // hides it again.
    if (SplashView::Instance) SplashView::Instance->SetActivateState(true);
    CloseForms(Owner());
    CombatFightMgr::DestoryInstance();

    // Either answer will do: asked from the garage, there is no arena to unload.
    Listen<UnloadSceneSuccessEventArgs>([this](const auto&) { ChangeState<CombatCoreStepBuild>(); });
    Listen<UnloadSceneFailureEventArgs>([this](const auto&) { ChangeState<CombatCoreStepBuild>(); });
    // Null when no fight has been loaded yet. The name stays in the data after a fight, so a later
    // exit from the garage asks for the same arena again.
    const auto* arena = Machine().GetData<std::string>(CombatFsmConstant::FightLevelSceneAssetName);
    GameLuncherEntry::Scene->UnloadScene(arena ? *arena : std::string());
}

}  // namespace rt::Combat
