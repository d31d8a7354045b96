/*
 * Works out which sky and sun one camera draws with. `For` takes the light from `SunOf` and the
 * sky material from `SkyOf`, and where no light shares a layer with the camera it derives a sun
 * from the camera's own rotation. Both searches walk the rosters anew on each call, and the sky
 * comes back as a bare pointer into a material that others own.
 */
#include "engine/render/view/Lighting.h"

#include <bit>

#include "engine/render/components/Drawable.h"
#include "engine/render/components/Light.h"
#include "engine/scene/Node.h"

namespace rt {
namespace {

constexpr float SunStrength = 0.38f;  ///< with the sky's fill, shows level ground in about its own colour
constexpr Vec3 OverTheShoulder{38, 32, 0};

const Material* SkyOf(const Camera& camera) {
    if (camera.Clear != ClearMode::Sky) return nullptr;
    const auto* skybox = camera.GetNode().Get<Skybox>();
    if (skybox && skybox->IsEnabled() && skybox->SharedMaterial && skybox->SharedMaterial->Atmosphere) return skybox->SharedMaterial.get();
    for (const Drawable* plane : Roster<Drawable>::Members())
        if (plane->SharedMaterial()->Atmosphere && camera.CullingMask.Contains(plane->GetNode().Layer()))
            return plane->SharedMaterial().get();
    return nullptr;
}

const Light* SunOf(const Camera& camera) {
    // Pairs compare by their first member, so the number of layers on which the masks differ
    // decides and distance merely breaks ties. For a camera mask of 0111, a light with 0011
    // differs in 1 layer and beats a nearer one with 0001, which differs in 2.
    const auto mismatch = [&](const Light* light) {
        return std::pair(std::popcount(light->CullingMask.Bits ^ camera.CullingMask.Bits),
                         glm::distance(light->GetNode().Position(), camera.GetNode().Position()));
    };
    const Light* best = nullptr;
    for (const Light* light : Roster<Light>::Members())
        if ((light->CullingMask.Bits & camera.CullingMask.Bits) && (!best || mismatch(light) < mismatch(best))) best = light;
    return best;
}

}  // namespace

Lighting Lighting::For(const Camera& camera) {
    if (const Light* sun = SunOf(camera))
        return {SkyOf(camera), sun->GetNode().Rotation(), Vec3(ToVec4(sun->Tint)) * sun->Intensity * SunStrength, sun->CullingMask,
                sun->ShadowDistance};
    return {SkyOf(camera), camera.GetNode().Rotation() * FromEuler(OverTheShoulder), Vec3(ToVec4(Light::Sunshine)) * SunStrength,
            camera.CullingMask, 0};
}

const Sky& Lighting::Air() const {
    static const Sky plain;
    return SkyMaterial ? *SkyMaterial->Atmosphere : plain;
}

}  // namespace rt
