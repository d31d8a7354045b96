#include "engine/core/Math.h"

namespace rt {
namespace {

constexpr float Tiny = 1e-5f;

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + stiffness * offset) * deltaTime;
    const T nextOffset = (offset + drift) * decay;
    const bool overshoots = glm::dot(offset, nextOffset) < 0;
    velocity = overshoots ? T(0) : (velocity - stiffness * drift) * decay;
    return overshoots ? target : target + nextOffset;
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
    return point.x >= Min.x && point.y >= Min.y && point.x < Max().x && point.y < Max().y;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min, other.Min);
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

void Bounds::Include(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Include(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Size()[axis] * 0.5f;
    return {center - reach, center + reach};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3{};
}

float Angle(Vec3 a, Vec3 b) {
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    if (axis == Vec3{}) return Lerp(from, to, t);
    return AngleAxis(Angle(from, to) * Clamp01(t), axis) * Normalized(from) *
           Lerp(glm::length(from), glm::length(to), t);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vec3 right = basis[0], up = basis[1], forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    const float x = std::atan2(-forward.y, level);
    // Looking straight up or down, y and z turn about the same line: give all of it to y.
    const bool upright = level < 1e-3f;
    const float y = upright ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float z = upright ? 0 : std::atan2(right.y, up.y);
    return {Repeat(Degrees(x), 360), Repeat(Degrees(y), 360), Repeat(Degrees(z), 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{}) return FromToRotation(Axis::Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    return a == Vec3{} || b == Vec3{} ? Quat{} : Quat(a, b);
}

float Angle(Quat a, Quat b) {
    return 2 * Degrees(std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace rt
