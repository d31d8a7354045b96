/*
 * Sets up and tears down the mode's state machine, and turns requests from outside into events and
 * changes of state. Init creates the tutorial and the steps, and the first step then fills the
 * part levels. A fight begins with an event that the Build step hears, and CompleteLevel and
 * ExitFightScene both lead to the exit step. The machine exists only between Init and Clear, and
 * the queries here answer false without it.
 */
#include "combat/flow/CombatGameCoreMgr.h"

#include "combat/AnalyticsLog.h"
#include "combat/CombatEvents.h"
#include "combat/build/BuildPartEntityMgr.h"
#include "combat/data/CombatUserComponent.h"
#include "combat/flow/CombatFightSteps.h"
#include "combat/flow/CombatGarageSteps.h"
#include "combat/flow/CombatLevelMgr.h"
#include "combat/guide/GameGuideMgr.h"
#include "engine/core/Log.h"
#include "engine/core/text/EnumName.h"
#include "framework/data/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "sdk/ABTestManager.h"
#include "shell/GameLuncherEntry.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/tables/UniversalRows.h"

namespace rt::Combat {

// Defined here and not in the header, because the unique_ptr needs the full GameGuideMgr type to
// delete it, and the header only declares that class.
CombatGameCoreMgr::CombatGameCoreMgr() = default;
CombatGameCoreMgr::~CombatGameCoreMgr() = default;

void CombatGameCoreMgr::Init() {
    mIsForcePlayInterstitialAd = ABTestManager::Instance().GetCombatModeAdTestGroup() == ABTestGroupTypeEnum::B;
    if (!mGuideMgr) mGuideMgr = std::make_unique<GameGuideMgr>();
    mGuideMgr->InitGameGuide();
    // The steps are created once and entered again for each fight, so a step has to reset its own
    // flags in OnEnter.
    mCoreStepFsm =
        GameLuncherEntry::Fsm->CreateFsm<CombatCoreStepInit, CombatCoreStepBuild, CombatCoreStepMatch, CombatCoreStepLoadCombatAsset,
                                         CombatCoreStepCombating, CombatCoreStepFightSettlement, CombatCoreStepExitFightScene>(*this);
    mCoreStepFsm->Start<CombatCoreStepInit>();
}

void CombatGameCoreMgr::Clear() {
    GameLuncherEntry::Fsm->DestroyFsm<CombatGameCoreMgr>();
    mCoreStepFsm.reset();
    // Dropped along with the levels, so that a late payment event can not save a record after the
    // map has been emptied.
    _upgradePaid.Reset();
    _hasCarPartLvData = false;
    AllCarPartLvArchiveDataMap = {};
    // The tutorial ends its own state machine, whose owner it is, before the object itself is
    // deleted.
    if (mGuideMgr) mGuideMgr->Clear();
    mGuideMgr.reset();
    BuildPartEntityMgr::Instance().ExitBulid();
}

void CombatGameCoreMgr::StartCombatScene() {
    // The Build step hears the event only while it is current, so a second request during the
    // match or the fight starts nothing.
    if (BuildPartEntityMgr::Instance().IsVaildFightCar(true)) GameLuncherEntry::Event->Fire(StartCombatEventArgs{});
}

// The coins are added as given, and the multiple serves only the log: 300 coins with a multiple of
// 3 add 300, so the caller has to multiply. After a defeat the level stays, and the same fight
// comes next.
void CombatGameCoreMgr::CompleteLevel(bool isWin, int giveGoldCoinCount, int rewardMultiple) {
    GameLuncherEntry::UserUniversal->AddGoldCoin(giveGoldCoinCount);
    if (isWin) {
        CombatUserComponent::Instance().AddLv();
        // Follows AddLv, because it picks the row by the record's current level.
        CombatLevelMgr::Instance().UpdateData();
    }
    AnalyticsLog::item_get_coin(rewardMultiple > 1, giveGoldCoinCount);
    ExitFightScene();
}

void CombatGameCoreMgr::ExitFightScene(ExitSource exitSource) {
    if (!mCoreStepFsm) return;
    Log::Info("Back to the garage from {}, asked by {}.", CurrentStepName(), EnumName(exitSource));
    mCoreStepFsm->ChangeState<CombatCoreStepExitFightScene>();
}

bool CombatGameCoreMgr::IsInBuildStep() const { return mCoreStepFsm && dynamic_cast<CombatCoreStepBuild*>(mCoreStepFsm->CurrentState()); }

bool CombatGameCoreMgr::IsInGuiding() const { return mGuideMgr && mGuideMgr->IsInGuiding(); }

std::shared_ptr<const DRConstant> CombatGameCoreMgr::ConstantData() { return GameLuncherEntry::DataTable->GetDataRow<DRConstant>(1); }

}  // namespace rt::Combat
