#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/data/CarPartIds.h"
#include "framework/data/DataRow.h"
#include "framework/data/DataTable.h"

namespace rt {
class DataTableComponent;
}

namespace rt::Combat {

/// How strong and how restless one opponent is.
struct DRAICarConfig : DataRow {
    std::string ConfigName;  ///< of its layout asset
    float HpOffset = 1;      ///< the three offsets are factors; the player's are 1
    float DamageOffset = 1;
    float ForceOffset = 1;
    float AttackRate = 0;            ///< below 0 it never drives
    std::vector<int> MoveDurations;  ///< milliseconds of a driving phase, then of a standing phase

    void Parse(DataRowReader& cells);
};

/// One fight of the campaign. Ids run from 1 without gaps, and times are seconds from the start of the fight.
struct DRCombatLevel : DataRow {
    std::string AssetName;  ///< of the arena scene
    std::string SkyboxName;
    int AICarId = 0;
    float BoundTrapShowAfterTime = 0;
    float BoundTrapShowDuration = 0;
    float BoundTrapShowInterval = 0;
    float StartCloseAfterTime = 0;
    float StartCloseDuration = 0;
    int BoundDamage = 0;
    float BoundDamageCd = 0;
    int WinReward = 0;
    int FailReward = 0;

    void Parse(DataRowReader& cells);
};

/// One level of one part; its id is the part-level id.
struct DRCarPartAttrConfig : DataRow {
    int PartType = 0;  ///< a `CarPartTypeEnum`
    int PartId = 0;
    int Level = 0;
    std::string IconName;
    std::string Title;  ///< dictionary key
    std::string Desc;   ///< dictionary key
    int UnlockCostMoney = 0;
    int UnlockCostAdCount = 0;  ///< 0 or less: this level and those below it are owned from the start
    int DriveForce = 0;
    int HP = 0;
    int Mass = 0;
    int ATKType = 0;
    std::vector<std::string> ATKParams;
    int ToolType = 0;
    std::vector<std::string> ToolParams;

    void Parse(DataRowReader& cells);

    bool Is(CarPartTypeEnum type) const { return PartType == static_cast<int>(type); }
    int TypeId() const { return GetCarPartTypeId(PartType, PartId); }
};

struct DataTableExtensionCombat {
    /// Null when the table has no such row. The numbers may come from a save file, so any values will do.
    static std::shared_ptr<const DRCarPartAttrConfig> GetCarPartAttrConfigData(const DataTableComponent& tables, int partType, int partId,
                                                                               int level);
};

}  // namespace rt::Combat
