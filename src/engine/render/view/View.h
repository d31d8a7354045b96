#pragma once

#include <array>

#include "engine/core/values/Bounds.h"

namespace rt {

/// A point of view for one picture: a camera's, or the sun's for its shadow map.
class View {
public:
    struct Lens {
        bool Orthographic = false;
        float HalfHeight = 1;  ///< of the view, in world units; in perspective, at depth 1
        float Near = 0.3f, Far = 1000;
    };

    View(Vec3 position, Quat rotation, const Lens& lens, Vec2 pixels);

    Vec3 Position() const { return _position; }
    Quat Rotation() const { return _rotation; }
    Vec3 Forward() const { return _forward; }
    const Lens& Optics() const { return _lens; }
    Vec2 Pixels() const { return _pixels; }
    const Mat4& WorldToClip() const { return _worldToClip; }

    float Depth(Vec3 world) const { return glm::dot(world - _position, _forward); }
    /// x and y from 0 to 1 across the picture from the bottom left, z the depth.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;

    bool Sees(const Bounds& world) const;
    /// Whether the bounds, or anything on their path along `direction`, are in view: where a shadow cast that way can fall.
    bool SeesPath(const Bounds& world, Vec3 direction) const;
    /// How large a world unit is drawn at the nearest point of the bounds.
    float PixelsPerUnit(const Bounds& world) const;

private:
    Vec2 HalfSizeAt(float depth) const;

    Vec3 _position;
    Quat _rotation;
    Vec3 _forward;
    Lens _lens;
    Vec2 _pixels;
    Mat4 _worldToClip;
    std::array<Vec4, 6> _planes;  ///< facing inwards
};

}  // namespace rt
