#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/data/Asset.h"

namespace rt::Combat {

/// One placed part.
struct CarPartContainerBuildData {
    int CarPartLvId = 0;
    IVec2 CorePivotInContainerGridIndex{0};  ///< the board cell under the part's pivot cell
    int DirectionValue = 0;                  ///< clockwise quarter turns

    void Describe(Fields& fields);
    bool operator==(const CarPartContainerBuildData&) const = default;
};

/// A car as carports, opponents, previews and the fight know it. Where it has a main body, that comes first.
using CarLayout = std::vector<CarPartContainerBuildData>;

/// An opponent's car, facing +z like the player's.
class CombatWholeCarData : public Asset {
public:
    CarLayout CarPartList;

    void Describe(Fields& fields) override;
};

}  // namespace rt::Combat
