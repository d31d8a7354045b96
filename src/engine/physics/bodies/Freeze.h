#pragma once

namespace rt {

/// World axes along or about which a body may not move. Combine them with `|`.
enum class Freeze {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    SideView = PositionX | RotationY | RotationZ,  ///< moves in the y-z plane and only pitches, as every car does
    All = 63,
};

constexpr Freeze operator|(Freeze a, Freeze b) { return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b)); }

/// `axis` is 0, 1 or 2 for x, y or z.
constexpr bool FreezesPosition(Freeze frozen, int axis) {
    return (static_cast<int>(frozen) & (static_cast<int>(Freeze::PositionX) << axis)) != 0;
}
constexpr bool FreezesRotation(Freeze frozen, int axis) {
    return (static_cast<int>(frozen) & (static_cast<int>(Freeze::RotationX) << axis)) != 0;
}

}  // namespace rt
