#pragma once

#include "engine/core/Math.h"

namespace rt {

/// A position and a rotation: where something rigid is, in the world or relative to something else.
struct Pose {
    Vec3 Position{0};
    Quat Rotation{1, 0, 0, 0};

    Vec3 operator*(const Vec3& local) const { return Position + Rotation * local; }
    Pose operator*(const Pose& local) const { return {*this * local.Position, glm::normalize(Rotation * local.Rotation)}; }
    Pose Inverse() const {
        const Quat back = glm::conjugate(Rotation);
        return {back * -Position, back};
    }
    /// The same but for rounding, a few thousand units from the origin too.
    bool IsNear(const Pose& other) const {
        constexpr float Units = 1e-3f, HalfRadians = 1e-5f;
        const Quat turn = glm::conjugate(Rotation) * other.Rotation;
        return glm::distance(Position, other.Position) < Units && glm::length(Vec3(turn.x, turn.y, turn.z)) < HalfRadians;
    }
    bool operator==(const Pose&) const = default;
};

}  // namespace rt
