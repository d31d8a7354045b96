#pragma once

#include <array>

#include "engine/core/Math.h"

namespace rt {
class Fields;
}

namespace rt::Combat {

/// A side of a cell, and also the number of clockwise quarter turns that a part has been given.
enum class CombatDirectionEnum { Right, Down, Left, Up };

inline constexpr int DirectionCount = 4;
inline constexpr std::array AllDirections{CombatDirectionEnum::Right, CombatDirectionEnum::Down, CombatDirectionEnum::Left,
                                          CombatDirectionEnum::Up};

/// Any number of quarter turns, also a negative one, as 0 to 3.
constexpr int WrapDirection(int turns) { return (turns % DirectionCount + DirectionCount) % DirectionCount; }

/// Grid x grows to the right (world z) and grid y upwards.
inline IVec2 TurnClockwise(IVec2 offset) { return {offset.y, -offset.x}; }

/// From a cell to its neighbour on that side.
IVec2 StepOf(CombatDirectionEnum direction);

/// One cell of a part's shape, in the part's current direction.
struct CarPartGridData {
    IVec2 InternalPos{0};                          ///< from the part's pivot cell
    bool IsValid = false;                          ///< false only fills up the shape's bounding box
    std::array<int, DirectionCount> PortStates{};  ///< by `CombatDirectionEnum`; 1 is open

    int GetPortState(int direction) const { return PortStates[WrapDirection(direction)]; }
    int GetPortState(CombatDirectionEnum direction) const { return GetPortState(static_cast<int>(direction)); }
    bool PortIsActivated(CombatDirectionEnum direction) const { return GetPortState(direction) == 1; }
    /// Whether the two ports that face each other are open, with `other` lying next to this cell in that direction.
    bool IsCanLinked(CombatDirectionEnum direction, const CarPartGridData& other) const;

    /// A quarter turn; the ports go with the cell.
    void ClockwiseSpin(IVec2 pivot = {0, 0});
    /// Completes the circle for a cell that has been turned `fromDirection` times.
    void ResetDirectionToRight(IVec2 pivot, int fromDirection);

    void Describe(Fields& fields);
    bool operator==(const CarPartGridData&) const = default;
};

}  // namespace rt::Combat
