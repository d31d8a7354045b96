#pragma once

#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/solver/PhysicsWork.h"
#include "engine/scene/Layers.h"

namespace rt {

class Body;
class Collider;

/// In world space; the pointers are good for this frame.
struct RaycastHit {
    Collider* HitCollider = nullptr;
    Body* HitBody = nullptr;  ///< none for scenery
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0;
};

/// What concerns the physical world as a whole.
struct Physics {
    static constexpr Vec3 Gravity{0, -9.81f, 0};
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    enum class Triggers { Hit, Ignore };

    /// The nearest collider along a ray, leaving out those that the ray starts inside of.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance = Unlimited, LayerMask layers = LayerMask::All,
                                             Triggers triggers = Triggers::Hit);
    /// The two never touch or report each other again.
    static void IgnoreCollision(Collider& a, Collider& b);
    static PhysicsWork Work();
};

}  // namespace rt
