#pragma once

#include <span>

#include "engine/core/Math.h"

namespace rt {

class Body;
class Collider;
class Node;

/// In world space.
struct ContactPoint {
    Vec3 Point{0};
    Vec3 Normal{0};  ///< points from the other collider towards the one that is told
};

/// Two solid colliders touching, as one of them sees it. Valid only during the hook.
struct Collision {
    Collider& Own;
    Collider& Other;
    Body* OtherBody;                         ///< none for scenery
    Node& OtherNode;                         ///< the other body's node, or without one the other collider's
    std::span<const ContactPoint> Contacts;  ///< empty on exit
};

}  // namespace rt
