/*
 * Registers the race mode's component types with `Registry` and ties the tables "RaceLevel" and
 * "RaceEntity" to their row classes, both under `GameAssemblyTypeEnum::Race`.
 */
#include "race/flow/data/RegisterRaceData.h"

#include "engine/scene/data/Registry.h"
#include "race/flow/data/assets/GameSetting.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/data/tables/RaceRows.h"
#include "shell/tables/DataTableExtension.h"

namespace rt::VyRace {

void RegisterRaceData() {
    Registry::Add<RaceUserComponent, GameSetting>();
    DataTableExtension::RegisterRow<DRRaceLevel>(GameAssemblyTypeEnum::Race, "RaceLevel");
    DataTableExtension::RegisterRow<DRRaceEntity>(GameAssemblyTypeEnum::Race, "RaceEntity");
}

}  // namespace rt::VyRace
