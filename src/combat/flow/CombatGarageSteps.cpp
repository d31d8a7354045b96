/*
 * Takes the player from the saved record to the request for a fight. The first step loads the
 * record and what depends on it, the Build step shows the garage once the opponent's car is known,
 * and the match step plays its form and then hands over to the loading of the arena. Listeners
 * last as long as their step, and the opponent's layout is left in CombatLevelMgr for the fight.
 */
#include "combat/flow/CombatGarageSteps.h"

#include "combat/AnalyticsLog.h"
#include "combat/CombatEvents.h"
#include "combat/build/BuildGridMgr.h"
#include "combat/build/BuildPartEntityMgr.h"
#include "combat/data/CombatAssetUtility.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/flow/CombatFightSteps.h"
#include "combat/flow/CombatLevelMgr.h"
#include "combat/ui/fight/CombatMatchPlayerForm.h"
#include "combat/ui/garage/CombatBuildForm.h"
#include "framework/ui/UIEvents.h"
#include "shell/assets/SoComponent.h"
#include "shell/sound/UniversalSoundExtension.h"
#include "shell/splash/SplashView.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::Combat {

// The record comes first: the part levels are built from its archive, and the next fight is picked
// by its level.
void CombatCoreStepInit::OnEnter() {
    CombatUserComponent::Instance().Init();
    Owner().InitCarPartLvData();
    CombatLevelMgr::Instance().UpdateData();
}

void CombatCoreStepInit::OnUpdate(float, float) { ChangeState<CombatCoreStepBuild>(); }

void CombatCoreStepBuild::OnEnter() {
    if (BuildGridMgr::Instance) BuildGridMgr::Instance->SetBuildContainerHideOrShow(true);
    Listen<StartCombatEventArgs>([this](const auto&) { ChangeState<CombatCoreStepMatch>(); });
    Listen<OpenUIFormSuccessEventArgs>([](const OpenUIFormSuccessEventArgs& event) {
        // The splash goes only when the garage form is really open, both after the mode's start
        // and after a fight.
        if (event.As<CombatBuildForm>() && SplashView::Instance) SplashView::Instance->SetActivateState(false);
    });
    Listen<LoadSoSuccessEventArgs>([](const LoadSoSuccessEventArgs& event) {
        // The event is fired for other assets too, such as the tutorial's settings; the cast lets
        // only a car through.
        const auto opponent = std::dynamic_pointer_cast<CombatWholeCarData>(event.SoData);
        if (!opponent) return;
        // The parts are copied before the asset is unloaded, and the garage form is requested
        // last, so nobody can start a fight from it without an opponent.
        CombatLevelMgr::Instance().CurLvAICarAllCarPartInfoData = opponent->CarPartList;
        GameLuncherEntry::So->UnloadSo(event.SoAssetName);
        UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::CombatBuildForm);
    });
    if (const auto opponent = CombatLevelMgr::Instance().CurAICarConfig()) {
        GameLuncherEntry::So->LoadSo<CombatWholeCarData>(CombatAssetUtility::GetAICarDataSoAsset(opponent->ConfigName), this);
    }
    UniversalSoundExtension::PlayMusic(*GameLuncherEntry::Sound, CombatMusic::Garage);
}

void CombatCoreStepBuild::OnLeave(bool isShutdown) {
    CombatCoreStepBase::OnLeave(isShutdown);
    // The parts are still on the board here; the load step takes them off later.
    AnalyticsLog::game_continue(Machine().CurrentStateTime(), BuildPartEntityMgr::Instance().GetLinkedCarPartInfoList());
}

void CombatCoreStepMatch::OnEnter() {
    mIsCompletedMatch = false;
    Listen<OpenUIFormSuccessEventArgs>([this](const OpenUIFormSuccessEventArgs& event) {
        if (auto* form = event.As<CombatMatchPlayerForm>())
            _matchFinished = form->OnMatchAnimFinished.Subscribe([this] { mIsCompletedMatch = true; });
    });
    UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::CombatMatchPlayerForm);
}

void CombatCoreStepMatch::OnUpdate(float, float) {
    // The form's callback only sets the flag, and the state changes here, outside that callback.
    if (mIsCompletedMatch) ChangeState<CombatCoreStepLoadCombatAsset>();
}

void CombatCoreStepMatch::OnLeave(bool isShutdown) {
    CombatCoreStepBase::OnLeave(isShutdown);
    // This subscription is not among those made with Listen, so the base class does not drop it.
    _matchFinished.Reset();
}

}  // namespace rt::Combat
