#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rt {

// Space is left-handed: x right, y up, z forward. GLM leaves its types uninitialised: write `Vec3 v{0}`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr Quat NoRotation{1, 0, 0, 0};

struct Axis {
    static constexpr Vec3 Right{1, 0, 0};
    static constexpr Vec3 Up{0, 1, 0};
    static constexpr Vec3 Forward{0, 0, 1};
};

struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    bool Contains(Vec2 point) const { return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction = Axis::Forward;  ///< of length 1
};

/// Degrees, applied z, then x, then y. A positive turn about x takes +y to +z.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [-180, 180].
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Takes +z to `forward`, with +y as near to `up` as it can be. No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// Degrees between two rotations.
float Angle(Quat a, Quat b);
/// A normalised blend along the short way; `t` is not clamped.
Quat Nlerp(Quat from, Quat to, float t);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// Turns the direction and blends the length; a straight blend where either is zero or the two are parallel.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

float MoveTowards(float current, float target, float maxStep);
/// One step of a critically damped spring that covers most of the way in `smoothSeconds`. It never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float dt);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float dt);

}  // namespace rt
