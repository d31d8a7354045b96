/*
 * Rotation, direction and easing helpers on top of GLM, with angles in degrees outside and radians
 * inside. Normalized returns an exact zero for a vector without a usable direction, and AngleAxis,
 * LookRotation and Slerp compare against that zero to pick their fallback.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr float Tiny = 1e-5f;

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first. ToEuler assumes this same order.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    // The columns are where the x, y and z axes end up. After a 90 degree yaw the z column is (1,
    // 0, 0), and atan2(1, 0) gives the 90 back.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Reached when `up` is zero or parallel to `forward`. The substitute is an axis that z is not
    // parallel to: looking straight up, z.z is 0 and Forward is taken.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.5f ? Axis::Forward : Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

// A quaternion and its negative are the same rotation, hence the absolute value. Rounding can push
// the dot product above 1, where acos gives NaN.
float Angle(Quat a, Quat b) { return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f))); }

Quat Nlerp(Quat from, Quat to, float t) { return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t); }

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3(0);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = Normalized(from), end = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(start, end));
    if (axis == Vec3(0)) return glm::mix(from, to, t);
    const float radians = std::acos(glm::clamp(glm::dot(start, end), -1.f, 1.f));
    // Direction and length blend apart: from length 1 to length 3, halfway has length 2 and half
    // the angle.
    return glm::angleAxis(radians * t, axis) * start * glm::mix(glm::length(from), glm::length(to), t);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float dt) {
    // The lower bound keeps a smoothing time of 0 from dividing by zero; the step then lands
    // practically on the target.
    const float omega = 2 / std::max(smoothSeconds, Tiny);
    const float decay = std::exp(-omega * dt);
    const float gap = current - target;
    const float drift = (velocity + omega * gap) * dt;
    // The spring's exact solution rather than an approximate step, so large steps stay stable. The
    // caller must hand the same velocity back on the next call.
    const float remaining = (gap + drift) * decay;
    // A change of sign means the target was passed, which a high starting velocity can cause.
    // Position and velocity then settle at once.
    const bool overshoots = remaining * gap < 0;
    velocity = overshoots ? 0 : (velocity - omega * drift) * decay;
    return overshoots ? target : target + remaining;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float dt) {
    for (int axis = 0; axis < Vec3::length(); ++axis)
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothSeconds, dt);
    return current;
}

}  // namespace rt
