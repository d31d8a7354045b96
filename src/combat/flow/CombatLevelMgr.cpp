/*
 * Finds the arena and the opponent for the level in the player's record. UpdateData stores the
 * level's row, and the getters work from that row, looking it up first if there is none. It has to
 * run again whenever the record's level changes, or the getters go on giving the old fight.
 */
#include "combat/flow/CombatLevelMgr.h"

#include "combat/data/CombatAssetUtility.h"
#include "combat/data/CombatUserComponent.h"
#include "engine/core/Log.h"
#include "framework/data/DataTableComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::Combat {

void CombatLevelMgr::UpdateData() {
    // Cleared first, so that a failed lookup leaves null and not the row of the level before.
    mCurLevelDataTable.reset();
    const auto table = GameLuncherEntry::DataTable->GetDataTable<DRCombatLevel>();
    if (!table || table->Count() == 0) return Log::Error("Data table 'CombatLevel' has no rows.");

    // Row ids run from 1 to the count. With 10 rows, level 10 gives remainder 0 and so row 10,
    // level 11 gives row 1, and level 20 row 10 again.
    const int remainder = CombatUserComponent::Instance().Data.CurLv % table->Count();
    const int id = remainder > 0 ? remainder : table->Count();
    mCurLevelDataTable = table->GetDataRow(id);
    if (!mCurLevelDataTable) Log::Error("Data table 'CombatLevel' has no row '{}'.", id);
}

std::shared_ptr<const DRCombatLevel> CombatLevelMgr::CurLevelDataTable() {
    if (!mCurLevelDataTable) UpdateData();
    return mCurLevelDataTable;
}

std::shared_ptr<const DRAICarConfig> CombatLevelMgr::CurAICarConfig() {
    const auto level = CurLevelDataTable();
    if (!level) return nullptr;
    auto config = GameLuncherEntry::DataTable->GetDataRow<DRAICarConfig>(level->AICarId);
    if (!config) Log::Error("Data table 'AICarConfig' has no row '{}'.", level->AICarId);
    return config;
}

std::string CombatLevelMgr::GetNowLevelAssetName() {
    const auto level = CurLevelDataTable();
    return level ? CombatAssetUtility::GetLevelSceneAsset(level->AssetName) : std::string();
}

}  // namespace rt::Combat
