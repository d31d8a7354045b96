/*
 * Supplies two stock materials, builds a sky's mesh on demand and hands each described field on
 * under its name.
 */
#include "engine/render/surface/Material.h"

#include "engine/scene/data/Fields.h"

namespace rt {

const std::shared_ptr<Material>& Material::Default() {
    static const auto material = std::make_shared<Material>();
    return material;
}

const std::shared_ptr<Material>& Material::Effect() {
    // Built on the first call and then shared, so a caller that changes it changes it for all.
    static const auto material = [] {
        auto effect = std::make_shared<Material>();
        effect->Kind = Shading::Unlit;
        effect->RenderQueue = BlendedQueue;
        effect->TwoSided = true;
        return effect;
    }();
    return material;
}

const Mesh& Material::SkyMesh() const {
    // `value()` throws if there is no sky. The mesh is kept for later calls.
    if (!_skyMesh) _skyMesh = Atmosphere.value().BuildMesh();
    return *_skyMesh;
}

void Material::Describe(Fields& fields) {
    fields("Shading", Kind);
    Properties.Describe(fields);
    fields("RenderQueue", RenderQueue);
    fields("Additive", Additive);
    fields("TwoSided", TwoSided);
    fields("DepthTest", DepthTest);
    fields("Fog", Fog);
    fields("Glow", Glow);
    fields("Flow", Flow);
    fields("Sky", Atmosphere);
}

}  // namespace rt
