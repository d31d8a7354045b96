#pragma once

#include "engine/render/components/Drawable.h"
#include "engine/render/effects/Ribbon.h"

namespace rt {

/// A strip through a list of points.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> Points;
    bool WorldSpace = false;  ///< otherwise the points are in the node's space
    Ribbon Look;

    void Submit(DrawQueue& queue) override;
    void Describe(Fields& fields) override;

private:
    const std::shared_ptr<Material>& DefaultMaterial() const override { return Material::Effect(); }

    Mesh _mesh;
};

}  // namespace rt
