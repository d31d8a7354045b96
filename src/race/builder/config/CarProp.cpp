/*
 * Folds one block into a car's running total, which comes in by value, so the caller's own copy
 * stays as it was.
 */
#include "race/builder/config/CarProp.h"

#include <algorithm>

#include "race/builder/config/BlockSoKinds.h"

namespace rt::VyRace {

CarProp operator+(CarProp car, const BlockSo& block) {
    car.LoadWeight = std::max(car.LoadWeight, block.LoadWeight);
    car.ForceInWater = std::max(car.ForceInWater, block.ForceInWater);
    car.Lift = std::max(car.Lift, block.Lift);
    car.LaunchAssist += block.LaunchAssist;
    car.StatsOffRoad += block.OffRoad;
    car.StatsACC += block.Acc;
    // Wheels of 80 and 120 give 120.
    if (const auto* wheel = dynamic_cast<const BlockWheelSo*>(&block)) car.Speed = std::max(car.Speed, wheel->MaxSpeed);
    return car;
}

}  // namespace rt::VyRace
