#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace rt {

struct BoxGeometry {
    Vec3 Size{1};
};

struct SphereGeometry {
    float Radius = 0.5f;
};

struct MeshGeometry {
    std::vector<Vec3> Vertices;
    std::vector<std::uint32_t> Indices;  ///< three a triangle; cross(b - a, c - a) points out of the solid
};

/// A collider's form at its final size, centred on its own origin.
using Geometry = std::variant<BoxGeometry, SphereGeometry, MeshGeometry>;

}  // namespace rt
