/*
 * Names the carport members for `Fields`, from the condition list down to each condition's level
 * and starting blocks.
 */
#include "race/flow/data/assets/CarportConfigSo.h"

#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

void UnlockCarportCondition::Describe(Fields& fields) {
    fields("unlockLevel", unlockLevel);
    fields("DefaultBlocksInGrid", DefaultBlocksInGrid);
}

void CarportConfigSo::Describe(Fields& fields) { fields("ConditionList", ConditionList); }

}  // namespace rt::VyRace
