/*
 * Grows axis-aligned boxes around points, other boxes and transformed boxes, and measures the
 * scale in a matrix.
 */
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace rt {

/// An axis-aligned box.
struct Bounds {
    // The default box is the point at the origin, so whatever it encapsulates, the origin stays
    // inside.
    Vec3 Min{0};
    Vec3 Max{0};

    Vec3 Center() const { return (Min + Max) / 2.f; }
    Vec3 Size() const { return Max - Min; }

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) { *this = {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
};

/// The axis-aligned box around a transformed one.
inline Bounds Transformed(const Bounds& bounds, const Mat4& transform) {
    // The w is dropped without a division, so the transform must be affine.
    const Vec3 centre = transform * Vec4(bounds.Center(), 1), half = bounds.Size() / 2.f;
    // Absolute values add up the farthest that a corner can reach along each axis. A half size of
    // 1, 1, 1 turned by 45 degrees about z reaches 1.41, 1.41, 1.
    const Vec3 reach = glm::abs(transform[0]) * half.x + glm::abs(transform[1]) * half.y + glm::abs(transform[2]) * half.z;
    return {centre - reach, centre + reach};
}

inline float LargestScale(const Mat4& transform) {
    return std::max({glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])), glm::length(Vec3(transform[2]))});
}

}  // namespace rt
