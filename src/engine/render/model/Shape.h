#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/values/Color.h"

namespace rt {

enum class ShapeAxis { X, Y, Z };

/// The solids that models are made of. Each is centred on its origin; the round ones stand along y.
namespace solid {

struct Box {
    Vec3 Size;
    Vec2 Taper{1, 1};  ///< scale of the top face along x and z
};
struct Lathe {
    std::vector<Vec2> Profile;  ///< radius and height, counter-clockwise
    bool Closed = false;        ///< a ring; otherwise the profile starts and ends on the axis
};
/// With a height of twice its radius, a sphere.
struct Capsule {
    float Radius, Height;
};
struct Torus {
    float Radius, Thickness;
    float Arc = 360;  ///< degrees
};
struct Extrusion {
    std::vector<Vec2> Outline;  ///< x and z, counter-clockwise
    float Depth = 1;            ///< along y
    /// Faces that something else always covers can be left out: walls by edge, from each corner to the next, where empty builds
    /// them all.
    std::vector<bool> Walls;
    bool LowEnd = true, HighEnd = true;  ///< at -y and at +y
};
struct Tube {
    std::vector<Vec3> Path;
    float Radius = 0.05f;
};
struct Plane {
    Vec2 Size;
};

}  // namespace solid

/// One entry of a model: a solid or a group of shapes, with its place, its look and its repetitions.
struct Shape {
    using Solid =
        std::variant<std::monostate, solid::Box, solid::Lathe, solid::Capsule, solid::Torus, solid::Extrusion, solid::Tube, solid::Plane>;

    /// What a blend shape can change.
    struct Pose {
        Vec3 At{0}, Rotate{0}, Scale{1};
        std::vector<Color> Colors;  ///< one per copy, in turn; empty takes the group's
        std::optional<float> Rough;
    };
    /// Whatever is unset is taken from the enclosing group.
    struct Finish {
        std::optional<Color> Fade;
        std::optional<float> Accent, Trim, Glow, Gloss, Round;
        std::optional<bool> Flat;
    };
    struct Row {
        int Count = 1;
        Vec3 Step{0};
    };
    struct Ring {
        int Count = 1;
        ShapeAxis About = ShapeAxis::Y;
        float Arc = 360;  ///< degrees
    };
    struct Scatter {
        Vec3 At{0}, Rotate{0};
        float Scale = 0;
        int Seed = 0;
    };

    Solid Body;
    ShapeAxis Along = ShapeAxis::Y;
    int Sides = 0;  ///< 0 leaves it to the level of detail
    std::vector<std::shared_ptr<const Shape>> Members;

    Pose Rest;
    std::optional<Pose> Morph;
    Finish Look;

    std::vector<Row> Repeat;
    Ring Radial;
    std::vector<ShapeAxis> Mirror;
    Scatter Jitter;
};

}  // namespace rt
