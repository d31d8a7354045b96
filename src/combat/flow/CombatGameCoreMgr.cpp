#include "combat/flow/CombatGameCoreMgr.h"

#include "combat/AnalyticsLog.h"
#include "combat/CombatEvents.h"
#include "combat/build/BuildPartEntityMgr.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/flow/CombatFightSteps.h"
#include "combat/flow/CombatGarageSteps.h"
#include "combat/flow/CombatLevelMgr.h"
#include "combat/guide/GameGuideMgr.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "sdk/ABTestManager.h"
#include "shell/GameLuncherEntry.h"
#include "shell/records/UniversalUserComponent.h"

namespace rt::Combat {

CombatGameCoreMgr::CombatGameCoreMgr() = default;
CombatGameCoreMgr::~CombatGameCoreMgr() = default;

void CombatGameCoreMgr::Init() {
    _isForcePlayInterstitialAd = ABTestManager::Instance().GetCombatModeAdTestGroup() == ABTestGroupTypeEnum::B;
    if (!_guideMgr) _guideMgr = std::make_unique<GameGuideMgr>();
    _guideMgr->InitGameGuide();
    _coreStepFsm =
        GameLuncherEntry::Fsm->CreateFsm<CombatCoreStepInit, CombatCoreStepBuild, CombatCoreStepMatch, CombatCoreStepLoadCombatAsset,
                                         CombatCoreStepCombating, CombatCoreStepFightSettlement, CombatCoreStepExitFightScene>(*this);
    _coreStepFsm->Start<CombatCoreStepInit>();
}

void CombatGameCoreMgr::Clear() {
    GameLuncherEntry::Fsm->DestroyFsm<CombatGameCoreMgr>();
    _coreStepFsm.reset();
    _upgradePaid.Reset();
    _hasCarPartLvData = false;
    AllCarPartLvArchiveDataMap = {};
    if (_guideMgr) _guideMgr->Clear();
    _guideMgr.reset();
    BuildPartEntityMgr::Instance().ExitBulid();
}

void CombatGameCoreMgr::StartCombatScene() {
    if (BuildPartEntityMgr::Instance().IsVaildFightCar(true)) GameLuncherEntry::Event->Fire(StartCombatEventArgs{});
}

void CombatGameCoreMgr::CompleteLevel(bool isWin, int giveGoldCoinCount, int rewardMultiple) {
    GameLuncherEntry::UserUniversal->AddGoldCoin(giveGoldCoinCount);
    if (isWin) {
        CombatUserComponent::Instance().AddLv();
        CombatLevelMgr::Instance().UpdateData();
    }
    AnalyticsLog::item_get_coin(rewardMultiple > 1, giveGoldCoinCount);
    ExitFightScene();
}

void CombatGameCoreMgr::ExitFightScene() {
    if (_coreStepFsm) _coreStepFsm->ChangeState<CombatCoreStepExitFightScene>();
}

bool CombatGameCoreMgr::IsInBuildStep() const { return _coreStepFsm && dynamic_cast<CombatCoreStepBuild*>(_coreStepFsm->CurrentState()); }

bool CombatGameCoreMgr::IsInGuiding() const { return _guideMgr && _guideMgr->IsInGuiding(); }

}  // namespace rt::Combat
