#pragma once

#include <array>

#include "race/builder/grid/Vector3Int.h"

namespace rt::VyRace {

/// A side of a cell, anticlockwise as the player sees the board. Right is the way the car drives.
enum class Direction { Top, Left, Bottom, Right };

inline constexpr std::array AllDirections{Direction::Top, Direction::Left, Direction::Bottom, Direction::Right};

constexpr Direction Turned(Direction direction, int quarterTurns) { return Direction(((int(direction) + quarterTurns) % 4 + 4) % 4); }

constexpr Direction Opposite(Direction direction) { return Turned(direction, 2); }

/// The cell beyond that side, which may lie off the board.
constexpr Vector3Int Neighbour(Vector3Int cell, Direction side) {
    return {cell.y + (side == Direction::Top) - (side == Direction::Bottom),
            cell.z + (side == Direction::Right) - (side == Direction::Left)};
}

}  // namespace rt::VyRace
