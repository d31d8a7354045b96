#pragma once

#include "engine/core/Math.h"
#include "engine/core/text/Json.h"

namespace rt {

class Fields;

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// (0, 0) is the bottom left and (1, 1) the top right.
inline Vec2 ToFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

/// Distances in from the four sides of a rectangle.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    Vec2 BottomLeft() const { return {Left, Bottom}; }
    Vec2 TopRight() const { return {Right, Top}; }
    Vec2 Total() const { return BottomLeft() + TopRight(); }

    /// [left, top, right, bottom], or one number for all.
    void ReadValue(const Json& json, Fields& fields);
};

}  // namespace rt
