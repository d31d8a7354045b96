#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace rt {

/// How the tutorial's finger taps: tilted while it hovers, upright and smaller while it presses.
struct GuideFinger {
    static constexpr Vec3 Tilt{0, 0, -5};  ///< degrees
    static constexpr Vec3 PressedScale{0.8f, 0.8f, 1};

    /// At full size, with that rotation.
    static void Pose(Node& finger, Vec3 angles);
    static void AppendPress(const Sequence& sequence, Node& finger, float seconds);
    static void AppendLift(const Sequence& sequence, Node& finger, float seconds);
};

}  // namespace rt
