#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rt::VyRace {

class CarBuilderEntity;

/// One racer. Records are shared and may outlive their car; two are the same racer only when they are the same record.
struct PlayerDataInGame {
    Handle<CarBuilderEntity> Entity;
    int Id = 0;  ///< of the car's entity

    /// World space; zero once the car is gone.
    Vec3 GetPosition() const;
    /// From 0 at z = 0 to 1 at the finish line; 0 on a level without one.
    float GetLevelProgressFromStartToEnd() const;
};

}  // namespace rt::VyRace
