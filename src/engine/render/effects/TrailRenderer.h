#pragma once

#include <deque>

#include "engine/render/components/Drawable.h"
#include "engine/render/effects/Ribbon.h"

namespace rt {

/// A strip along the way that its node has come. It starts at the node and ends where it is `Lifetime` old.
class TrailRenderer : public Drawable {
public:
    float Lifetime = 0.5f;  ///< seconds
    float Spacing = 0.25f;  ///< the least distance between two points
    bool Emitting = true;
    Ribbon Look;

    /// Forgets the way so far, as after a teleport. Disabling does the same.
    void Clear() { _marks.clear(); }

    void Submit(DrawQueue& queue) override;
    void Describe(Fields& fields) override;

private:
    struct Mark {
        Vec3 Position;
        float Age;
    };

    const std::shared_ptr<Material>& DefaultMaterial() const override { return Material::Effect(); }
    void OnLateUpdate() override;
    void OnDisable() override;

    std::deque<Mark> _marks;  ///< the newest first
    Mesh _mesh;
};

}  // namespace rt
