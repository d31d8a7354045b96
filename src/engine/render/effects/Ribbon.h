#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/values/Color.h"
#include "engine/render/model/Mesh.h"

namespace rt {

class Fields;
class View;

/// The look of a line or a trail: a strip along a path.
struct Ribbon {
    struct Point {
        Vec3 Position;  ///< world space
        float Along;    ///< from 0 to 1; picks the width and the colour
    };

    float Width = 0.2f;
    std::vector<float> Taper;    ///< multiplies the width from start to end
    std::vector<Color> Colors;   ///< from start to end
    bool Soft = false;           ///< fades out towards its edges
    std::optional<Vec3> Normal;  ///< world space; lies flat like a skid mark instead of facing the camera

    void Describe(Fields& fields);

    /// Replaces the mesh's contents, in world space.
    void Build(std::span<const Point> path, const View& view, Mesh& mesh) const;
};

}  // namespace rt
