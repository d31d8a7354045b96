/*
 * Names the data fields of a placed block: its catalogue entry and its two positions.
 */
#include "race/builder/config/BlockDataForCar.h"

#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

void BlockDataForCar::Describe(Fields& fields) {
    fields("Config", Config);
    fields("Position", Position);
    fields("PositionInGrid", PositionInGrid);
}

}  // namespace rt::VyRace
