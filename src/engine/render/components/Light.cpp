/*
 * Passes a light's settings to and from data, where its tint goes by Color.
 */
#include "engine/render/components/Light.h"

#include "engine/scene/data/Fields.h"

namespace rt {

void Light::Describe(Fields& fields) {
    fields("Color", Tint);
    fields("Intensity", Intensity);
    fields("CullingMask", CullingMask);
    fields("ShadowDistance", ShadowDistance);
}

}  // namespace rt
