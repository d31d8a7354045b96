#pragma once

#include "engine/render/components/Camera.h"

namespace rt {

/// The sky and the sun under which one camera sees the world.
struct Lighting {
    const Material* SkyMaterial = nullptr;
    Quat SunRotation;
    Vec3 SunColor;
    LayerMask Sunlit;
    float ShadowDistance = 0;

    /// Without any light, a sun that casts no shadows shines over the camera's left shoulder.
    static Lighting For(const Camera& camera);

    /// The sky, or else a default one to take the fill light from.
    const Sky& Air() const;
};

}  // namespace rt
