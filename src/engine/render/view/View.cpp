/*
 * Holds the geometry of one point of view. The constructor derives a world-to-clip matrix and six
 * frustum planes from pose, lens and picture size; the visibility tests use the planes, while the
 * viewport conversions and `PixelsPerUnit` work from the pose and `HalfSizeAt`. Nothing is
 * recalculated later, so a moved camera needs a new `View`.
 */
#include "engine/render/view/View.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace rt {

View::View(Vec3 position, Quat rotation, const Lens& lens, Vec2 pixels)
    : _position(position), _rotation(rotation), _forward(rotation * Vec3(0, 0, 1)), _lens(lens), _pixels(glm::max(pixels, 1.f)) {
    const Vec2 half = HalfSizeAt(lens.Near);
    const Mat4 projection = lens.Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.Near, lens.Far)
                                              : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, lens.Near, lens.Far);
    _worldToClip = glm::translate(projection * glm::mat4_cast(glm::conjugate(rotation)), -position);
    // A point is inside when -w <= x <= w, and likewise for y and z, so each pair of planes is w +
    // axis and w - axis. They are not normalised: the sign of a dot product counts, its size is no
    // distance.
    for (int i = 0; i < 6; ++i) _planes[i] = glm::row(_worldToClip, 3) + glm::row(_worldToClip, i / 2) * (i % 2 ? -1.f : 1.f);
}

Vec3 View::WorldToViewport(Vec3 world) const {
    const Vec3 local = glm::conjugate(_rotation) * (world - _position);
    const Vec2 half = HalfSizeAt(local.z);
    // In perspective the view has no size at depth 0, so such a point gets x and y 0 in place of a
    // division by zero. Behind the camera the result is mirrored; z tells the two apart.
    return {half.y == 0 ? Vec2(0) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 View::ViewportToWorld(Vec3 viewport) const {
    return _position + _rotation * Vec3((Vec2(viewport) * 2.f - 1.f) * HalfSizeAt(viewport.z), viewport.z);
}

bool View::Sees(const Bounds& world) const {
    const Vec4 centre(world.Center(), 1);
    const Vec3 half = world.Size() / 2.f;
    // The second term is how far the box reaches towards the plane's inner side. A box near a
    // corner can pass all six tests and still be out of view.
    return std::ranges::all_of(_planes, [&](Vec4 plane) { return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

bool View::SeesPath(const Bounds& world, Vec3 direction) const {
    const Vec4 centre(world.Center(), 1);
    const Vec3 half = world.Size() / 2.f;
    // Wholly outside one plane, and not moving towards it, the path never comes in.
    const auto reaches = [&](Vec4 plane) {
        return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0 || glm::dot(Vec3(plane), direction) > 0;
    };
    return std::ranges::all_of(_planes, reaches);
}

float View::PixelsPerUnit(const Bounds& world) const {
    // Clamped to the near plane below, since the box may surround the camera or lie behind it.
    const float nearest = Depth(world.Center()) - glm::dot(glm::abs(_forward), world.Size() / 2.f);
    return _pixels.y / (2 * HalfSizeAt(std::max(nearest, _lens.Near)).y);
}

Vec2 View::HalfSizeAt(float depth) const { return Vec2(_pixels.x / _pixels.y, 1) * _lens.HalfHeight * (_lens.Orthographic ? 1 : depth); }

}  // namespace rt
