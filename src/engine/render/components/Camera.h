#pragma once

#include <memory>

#include "engine/render/components/Roster.h"
#include "engine/render/surface/Material.h"
#include "engine/render/view/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace rt {

/// What a camera draws over: its sky if it has one and else its background, its background, or the cameras before it.
enum class ClearMode { Sky, Color, Depth };

/// Looks along its node's forward axis, onto the screen or into a texture.
class Camera : public Component {
public:
    float FieldOfView = 60;  ///< vertical, degrees
    bool Orthographic = false;
    float OrthographicSize = 5;  ///< half the view's height
    float MinAspect = 0;         ///< width over height: a narrower picture shows more above and below instead of less at the sides
    float Near = 0.3f, Far = 1000;
    LayerMask CullingMask = LayerMask::All;
    float Depth = 0;  ///< cameras draw in rising order
    ClearMode Clear = ClearMode::Sky;
    Color Background{0, 0, 0, 0};
    /// None draws onto the screen.
    std::shared_ptr<RenderTexture> TargetTexture;

    /// The enabled camera whose node has the tag "MainCamera" (of several, the one enabled last), or none.
    static Camera* Main();

    /// Screen points are pixels from the bottom left, viewport points run from 0 to 1; z is the depth along the view axis.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// The size of the target texture or the screen.
    Vec2 PixelSize() const;
    View::Lens Lens() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { _seat.Take(*this); }
    void OnDisable() override { _seat.Leave(); }
    View CurrentView() const;

    Roster<Camera>::Seat _seat;
};

/// Gives the camera on its node a sky, in place of any sky plane.
class Skybox : public Component {
public:
    std::shared_ptr<Material> SharedMaterial;

    void Describe(Fields& fields) override;
};

/// The post-render hook of the camera on its node, if that draws into a texture.
class CameraFilter : public Component {
public:
    /// Called once for each frame of the window. False leaves the texture as it was; the frames held back share out the
    /// drawing of the next picture, which the texture shows once it is whole.
    virtual bool PassesFrame() = 0;
};

}  // namespace rt
