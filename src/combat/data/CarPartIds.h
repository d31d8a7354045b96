#pragma once

namespace rt::Combat {

enum class CarPartTypeEnum { MainBody = 1, Wheel, Box, Weapon, Tool };

/// A part's id within its type, and its level, are each below this.
inline constexpr int CarPartIdRange = 1000;

/// The type id names a part whatever its level: weapon 2 is 4002.
constexpr int GetCarPartTypeId(int partType, int partId) { return partType * CarPartIdRange + partId; }

/// The part-level id names one row of the part table: weapon 2 at level 3 is 4002003.
constexpr int GetCarPartLvId(int partType, int partId, int level) { return GetCarPartTypeId(partType, partId) * CarPartIdRange + level; }

constexpr CarPartTypeEnum PartTypeOfLvId(int carPartLvId) {
    return static_cast<CarPartTypeEnum>(carPartLvId / (CarPartIdRange * CarPartIdRange));
}

}  // namespace rt::Combat
