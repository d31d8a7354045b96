/*
 * Turns the cells of three kinds of table row into typed fields, and looks up part rows by type,
 * id and level. The Parse methods name no columns: the order of their reads is the column order,
 * so a read that is added, dropped or moved shifts those after it.
 */
#include "combat/data/CombatRows.h"

#include "framework/data/DataTableComponent.h"
#include "shell/tables/DataTableExtension.h"

namespace rt::Combat {

void DRAICarConfig::Parse(DataRowReader& cells) {
    ConfigName = cells.Text();
    HpOffset = cells.Float();
    DamageOffset = cells.Float();
    ForceOffset = cells.Float();
    AttackRate = cells.Float();
    MoveDurations = DataTableExtension::ParseInt32Array(cells.Text());
}

void DRCombatLevel::Parse(DataRowReader& cells) {
    AssetName = cells.Text();
    SkyboxName = cells.Text();
    AICarId = cells.Int();
    BoundTrapShowAfterTime = cells.Float();
    BoundTrapShowDuration = cells.Float();
    BoundTrapShowInterval = cells.Float();
    StartCloseAfterTime = cells.Float();
    StartCloseDuration = cells.Float();
    BoundDamage = cells.Int();
    BoundDamageCd = cells.Float();
    WinReward = cells.Int();
    FailReward = cells.Int();
}

void DRCarPartAttrConfig::Parse(DataRowReader& cells) {
    PartType = cells.Int();
    PartId = cells.Int();
    Level = cells.Int();
    IconName = cells.Text();
    Title = cells.Text();
    Desc = cells.Text();
    UnlockCostMoney = cells.Int();
    UnlockCostAdCount = cells.Int();
    DriveForce = cells.Int();
    HP = cells.Int();
    Mass = cells.Int();
    ATKType = cells.Int();
    ATKParams = DataTableExtension::ParseStringArray(cells.Text());
    ToolType = cells.Int();
    ToolParams = DataTableExtension::ParseStringArray(cells.Text());
}

std::shared_ptr<const DRCarPartAttrConfig> DataTableExtensionCombat::GetCarPartAttrConfigData(const DataTableComponent& tables,
                                                                                              int partType, int partId, int level) {
    // A number out of range would spill into its neighbour's digits: weapon 2 at level 1003 would
    // give 4002 * 1000 + 1003 = 4003003, which is weapon 3 at level 3. The bound also keeps the id
    // at 999999999 or less, which fits an int.
    for (const int number : {partType, partId, level}) {
        if (number < 0 || number >= CarPartIdRange) return nullptr;
    }
    return tables.GetDataRow<DRCarPartAttrConfig>(GetCarPartLvId(partType, partId, level));
}

}  // namespace rt::Combat
