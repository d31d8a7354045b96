/*
 * Loads the combat record, raises its level and writes it back when the game loses focus, pauses
 * or quits. Init has to run before Data holds anything stored.
 */
#include "combat/data/CombatUserComponent.h"

#include <algorithm>

#include "combat/build/BuildPartEntityMgr.h"
#include "combat/flow/CombatGameCoreMgr.h"
#include "framework/data/SettingComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::Combat {

void CombatUserComponent::Init() {
    Data = GameLuncherEntry::Setting->LoadRecord<CombatUserLocalData>(mCombatUserLocalDataIndex).value_or(CombatUserLocalData{});
    constexpr int HighestLevel = 1'000'000;  // beyond any player, and far from overflowing
    Data.CurLv = std::clamp(Data.CurLv, 1, HighestLevel);
    auto& carports = Data.CarportArchiveDataList;
    // Fills up from the end: a record with two carports gains locked, empty ones with Index 2 and
    // 3. Surplus carports are kept.
    while (std::ssize(carports) < CombatUserLocalData::CarportCount) {
        const int index = static_cast<int>(carports.size());
        carports.emplace_back().Index = index;
    }
}

void CombatUserComponent::AddLv() {
    ++Data.CurLv;
    Save();
}

void CombatUserComponent::Save() {
    CombatGameCoreMgr* core = CombatGameCoreMgr::TryInstance();
    // The level raised by AddLv stays in memory even when this returns early.
    if (!core || !core->HasCarPartLvData() || core->IsInGuiding()) return;
    core->UpdateCarPartLvArchiveData();
    GameLuncherEntry::Setting->SaveRecord(mCombatUserLocalDataIndex, Data);
}

void CombatUserComponent::PickArchiveData() {
    // The board's car goes into the record first, so that the save below includes it.
    if (BuildPartEntityMgr* parts = BuildPartEntityMgr::TryInstance()) parts->UpdateCarportArchiveDatas();
    Save();
}

void CombatUserComponent::OnFocus(bool focused) {
    if (!focused) PickArchiveData();
}

void CombatUserComponent::OnPause(bool paused) {
    if (paused) PickArchiveData();
}

}  // namespace rt::Combat
