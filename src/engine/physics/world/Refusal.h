#pragma once

#include <string_view>

#include "engine/physics/bodies/Pose.h"

namespace rt {

class Component;

// ODE aborts on numbers that are not finite, so these are asked of everything on its way there. Numbers so large that
// their products overflow count as not finite.
bool IsSane(float value);
bool IsSane(const Vec3& vector);
bool IsSane(const Pose& pose);

/// Logs an error about `what` unless `isValid`, and returns whether it did.
bool Refuse(bool isValid, const Component& owner, std::string_view what);

}  // namespace rt
