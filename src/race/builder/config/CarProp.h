#pragma once

namespace rt::VyRace {

class BlockSo;

/// What the blocks of a car add up to. Like parts do not stack: only the best one counts for load, thrust, lift and speed.
struct CarProp {
    int LoadWeight = 0;
    float ForceInWater = 0;
    float LaunchAssist = 0;
    float Lift = 0;
    float Speed = 0;
    int StatsOffRoad = 0;
    int StatsACC = 0;

    static const CarProp Zero;
};

inline constexpr CarProp CarProp::Zero{};

CarProp operator+(CarProp car, const BlockSo& block);

}  // namespace rt::VyRace
