/*
 * Names the fields of a placed part and of an opponent's whole car to Fields, the car handing over
 * its part list as one field.
 */
#include "combat/data/CarLayout.h"

#include "engine/scene/data/Fields.h"

namespace rt::Combat {

void CarPartContainerBuildData::Describe(Fields& fields) {
    fields("CarPartLvId", CarPartLvId);
    fields("CorePivotInContainerGridIndex", CorePivotInContainerGridIndex);
    fields("DirectionValue", DirectionValue);
}

void CombatWholeCarData::Describe(Fields& fields) { fields("CarPartList", CarPartList); }

}  // namespace rt::Combat
