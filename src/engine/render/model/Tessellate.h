#pragma once

#include "engine/render/model/Mesh.h"
#include "engine/render/model/Shape.h"

namespace rt {

struct Tessellation {
    float Tolerance = 0;         ///< how far a facet may stray from the true surface
    int Sides = 0;               ///< around a round solid; 0 takes as many as the tolerance needs
    std::optional<float> Round;  ///< edge radius; none takes a small one that suits the solid's size
    Vec3 Stretch{1};             ///< scale along each axis, as a share of the largest: a squashed round solid needs fewer facets
};

/// The positions, normals and triangles of a solid.
Mesh Tessellate(const Shape::Solid& body, const Tessellation& how);

}  // namespace rt
