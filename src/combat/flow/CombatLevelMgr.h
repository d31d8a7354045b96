#pragma once

#include <memory>
#include <string>

#include "combat/data/CarLayout.h"
#include "combat/data/CombatRows.h"
#include "shell/util/SingleTon.h"

namespace rt::Combat {

/// The fight that comes next. After the table's last level the campaign starts over.
class CombatLevelMgr : public SingleTon<CombatLevelMgr> {
public:
    /// The opponent's car; the Build step loads it.
    CarLayout CurLvAICarAllCarPartInfoData;
    bool IsGmCamera = false;

    /// Picks the rows for the record's level.
    void UpdateData();
    /// Null, with an error logged, when the tables have no such row.
    std::shared_ptr<const DRCombatLevel> CurLevelDataTable();
    std::shared_ptr<const DRAICarConfig> CurAICarConfig();
    /// The path of the arena scene; empty without a level.
    std::string GetNowLevelAssetName();

private:
    std::shared_ptr<const DRCombatLevel> mCurLevelDataTable;
};

}  // namespace rt::Combat
