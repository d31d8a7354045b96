#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Plane geometry for lathed and extruded shapes. Outlines run counter-clockwise, so normals point to their right.
namespace rt::outline {

struct Point {
    Vec2 Position;
    Vec2 Normal;
    size_t Corner = 0;  ///< the corner that this point came from
};

struct Bevel {
    float Size = 0;
    int Segments = 0;  ///< 0 leaves edges sharp
};

/// Gives the corners normals. Gentle corners are shaded smoothly; sharp ones are creased, or rounded by the bevel.
std::vector<Point> Shade(std::span<const Vec2> corners, bool closed, Bevel bevel);

/// The corners of a closed outline, each moved inwards until its edges have retreated by `distance`.
std::vector<Vec2> Inset(std::span<const Vec2> corners, float distance);

/// Cuts a simple polygon, convex or not, into triangles.
std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> corners);

/// Positive for a counter-clockwise outline.
float SignedArea(std::span<const Vec2> corners);

}  // namespace rt::outline
