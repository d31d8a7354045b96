/*
 * Turns points between world, viewport and pixel space, and passes the camera's settings to and
 * from data. Pixel points go by way of viewport points, and each conversion asks a view built
 * afresh from the node's pose, the lens and the pixel size. A moved node or a changed setting
 * therefore counts from the next call on.
 */
#include "engine/render/components/Camera.h"

#include "engine/core/runtime/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Roster<Camera>::Members())
        if (camera->GetNode().Tag() == "MainCamera") main = camera;
    return main;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1)); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return CurrentView().WorldToViewport(world); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const { return CurrentView().ViewportToWorld(viewport); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, Near});
    return {origin, glm::normalize(ScreenToWorldPoint({screen, Far}) - origin)};
}

Vec2 Camera::PixelSize() const { return TargetTexture ? Vec2(TargetTexture->Width(), TargetTexture->Height()) : Screen::Size(); }

View::Lens Camera::Lens() const {
    const Vec2 size = PixelSize();
    // With a MinAspect of 1.5, a picture of 900 by 900 widens by 1.5, so an orthographic half
    // height of 5 becomes 7.5. A picture of 1800 by 900 gives 0.75, which the maximum lifts to 1.
    const float widening = std::max(1.f, MinAspect * size.y / size.x);
    return {Orthographic, widening * (Orthographic ? OrthographicSize : std::tan(glm::radians(FieldOfView) / 2)), Near, Far};
}

View Camera::CurrentView() const { return {GetNode().Position(), GetNode().Rotation(), Lens(), PixelSize()}; }

void Camera::Describe(Fields& fields) {
    fields("FieldOfView", FieldOfView);
    fields("Orthographic", Orthographic);
    fields("OrthographicSize", OrthographicSize);
    fields("MinAspect", MinAspect);
    fields("Near", Near);
    fields("Far", Far);
    fields("CullingMask", CullingMask);
    fields("Depth", Depth);
    fields("Clear", Clear);
    fields("Background", Background);
    // Only the size is data: a copy draws into a texture of its own, not over the screen.
    const IVec2 had = TargetTexture ? IVec2(TargetTexture->Width(), TargetTexture->Height()) : IVec2(0);
    IVec2 textureSize = had;
    fields("TargetTexture", textureSize);
    // An unchanged size keeps the texture, so those who share it still see this camera's picture.
    // A size of 0 neither makes a texture nor removes one.
    if (textureSize.x > 0 && textureSize.y > 0 && (!TargetTexture || textureSize != had))
        TargetTexture = std::make_shared<RenderTexture>(textureSize.x, textureSize.y);
}

void Skybox::Describe(Fields& fields) { fields("Material", SharedMaterial); }

}  // namespace rt
