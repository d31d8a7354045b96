#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "race/builder/config/BlockSo.h"

namespace rt::VyRace {

/// One block of a finished car.
struct BlockDataForCar {
    std::shared_ptr<BlockSo> Config;
    Vec3 Position{0};        ///< the body: (0, row, column) of its cell; any other block: its offset from the body
    Vec3 PositionInGrid{0};  ///< where it stood on the board, world space

    void Describe(Fields& fields);
};

/// Why a build cannot race.
enum class BuildCarErrorCode { None, NoBody, NoWheel, MoreMaxLoadweight };

}  // namespace rt::VyRace
