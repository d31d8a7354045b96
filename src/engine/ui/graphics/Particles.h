#pragma once

#include "engine/render/effects/ParticleCloud.h"
#include "engine/ui/graphics/Graphic.h"

namespace rt {

/// Confetti and sparkles in a form. They are born all over the node's rectangle, fly upwards (downwards at a negative
/// speed) in canvas units, run on unscaled time, and start afresh whenever the node is shown.
class Particles : public Graphic {
public:
    Particles() { HitTarget = false; }

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) const override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    ParticleCloud _cloud;
};

}  // namespace rt
