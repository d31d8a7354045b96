#pragma once

#include "engine/render/components/Drawable.h"
#include "engine/render/effects/ParticleCloud.h"

namespace rt {

/// Throws particles along its node's forward axis. They face the camera, and vanish when it is disabled.
class ParticleSystem : public Drawable {
public:
    bool PlayOnEnable = true;
    bool LocalSpace = false;  ///< particles move with the node, as a flame does; otherwise they stay behind, as smoke does

    /// These two also act on the systems below the node. Playing what is already emitting changes nothing.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    /// Whether it is emitting.
    bool IsPlaying() const { return _cloud.IsEmitting(); }
    int ParticleCount() const { return int(_cloud.Particles().size()); }
    ParticleSettings& Settings() { return _cloud.Settings; }

    void Submit(DrawQueue& queue) override;
    void Describe(Fields& fields) override;

private:
    const std::shared_ptr<Material>& DefaultMaterial() const override { return Material::Effect(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void StartEmitting();

    ParticleCloud _cloud;
    Mesh _mesh;
};

}  // namespace rt
