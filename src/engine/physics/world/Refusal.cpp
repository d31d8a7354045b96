/*
 * Checks numbers and poses before they are put to use, and logs what is refused with its owner's
 * path.
 */
#include "engine/physics/world/Refusal.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace rt {

bool IsSane(float value) {
    constexpr float Largest = 1e9f;
    // Comparisons with NaN are false, so NaN fails here just as infinity does.
    return std::abs(value) < Largest;
}

bool IsSane(const Vec3& vector) { return IsSane(vector.x) && IsSane(vector.y) && IsSane(vector.z); }

// Accepts rotations of a length between 0.5 and 1.5, which leaves room for rounding but keeps out
// a zero quaternion.
bool IsSane(const Pose& pose) { return IsSane(pose.Position) && std::abs(glm::length(pose.Rotation) - 1) < 0.5f; }

bool Refuse(bool isValid, const Component& owner, std::string_view what) {
    if (!isValid) Log::Error("Physics refuses the {} of '{}'.", what, owner.GetNode().Path());
    return !isValid;
}

}  // namespace rt
