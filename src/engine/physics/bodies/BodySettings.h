#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/bodies/Freeze.h"

namespace rt {

/// What a body is like, as opposed to where it is and how it moves. `Body` documents each value.
struct BodySettings {
    float Mass = 1;
    std::optional<Vec3> CenterOfMass;
    float LinearDamping = 0;
    float AngularDamping = 0.05f;
    float MaxAngularSpeed = 7;
    Freeze Frozen = Freeze::None;
    bool UseGravity = true;
    bool IsKinematic = false;

    bool operator==(const BodySettings&) const = default;
};

}  // namespace rt
