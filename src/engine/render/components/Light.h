#pragma once

#include "engine/core/values/Color.h"
#include "engine/render/components/Roster.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace rt {

/// A sun that shines along its node's forward axis. Each camera uses one: the one whose layers are most like its
/// own, and of those the nearest.
class Light : public Component {
public:
    static constexpr Color Sunshine{1, 0.86f, 0.52f};

    Color Tint = Sunshine;
    float Intensity = 1;
    LayerMask CullingMask = LayerMask::All;
    float ShadowDistance = 40;  ///< from the camera; 0 casts none. The shorter, the sharper and cheaper

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { _seat.Take(*this); }
    void OnDisable() override { _seat.Leave(); }

    Roster<Light>::Seat _seat;
};

}  // namespace rt
