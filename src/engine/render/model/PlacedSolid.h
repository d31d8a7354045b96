#pragma once

#include <vector>

#include "engine/render/model/Mesh.h"
#include "engine/render/model/Shape.h"

namespace rt {

/// One copy of a solid in its model's space, with everything that it inherits from its groups filled in.
struct PlacedSolid {
    struct Pose {
        Mat4 Transform{1};
        Vec4 Paint{1};
        float Rough = 0;
    };

    const Shape* Source = nullptr;
    Pose Rest, Morphed;
    Shape::Finish Look;

    /// Holds the solid at any blend shape weight.
    Bounds Extent() const;
    bool IsTranslucent() const;

    /// Adds its triangles, no further than `tolerance` from the true surface; a solid of about that size adds none.
    /// `morph` runs from 0 to 1.
    void AppendTo(Mesh& mesh, float tolerance, float morph) const;
};

/// Unfolds groups, repeats and mirrors. The result points into `root`.
std::vector<PlacedSolid> PlaceSolids(const Shape& root);

}  // namespace rt
