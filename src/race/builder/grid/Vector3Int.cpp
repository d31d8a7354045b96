/*
 * Prints all three numbers of a cell, but passes only its row and column to Fields.
 */
#include "race/builder/grid/Vector3Int.h"

#include <fmt/core.h>

#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

std::string Vector3Int::ToString() const { return fmt::format("({},{},{})", x, y, z); }

void Vector3Int::Describe(Fields& fields) {
    fields("Row", y);
    fields("Column", z);
}

}  // namespace rt::VyRace
