#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace rt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;  ///< the identity by default
using Mat4 = glm::mat4;  ///< the identity by default

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// An upright rectangle: its lowest corner and its size.
struct Rect {
    Vec2 Min;
    Vec2 Size;

    static Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }
    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size * 0.5f; }
    bool Contains(Vec2 point) const;
    /// The shared area, of size zero when there is none.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until a point is included.
struct Bounds {
    Vec3 Min{Infinity};
    Vec3 Max{-Infinity};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction{0, 0, 1};  ///< of length 1

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two ends, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps into [0, length), also from below zero.
float Repeat(float value, float length);
/// The shortest signed turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);
bool IsFinite(Vec3 vector);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Critically damped following: nearly there after `smoothTime` seconds. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// The unsigned angle between two vectors; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
/// Turns one vector into the other while blending their lengths; a straight blend for zero or parallel ones.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Turns about z, then x, then y. A positive turn about x takes +y to +z.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points +z along `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
/// Normalised blends the short way round.
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace rt
