#pragma once

#include <map>

#include "engine/render/components/Drawable.h"
#include "engine/render/model/Model.h"

namespace rt {

/// Shows a model. With a sky material it needs none, and is the sky of the cameras that see its layer.
class MeshRenderer : public Drawable {
public:
    std::shared_ptr<Model> SharedModel;

    /// Empty, at the node, without a model.
    Bounds WorldBounds() const;

    void Submit(DrawQueue& queue) override;
    void Describe(Fields& fields) override;
};

/// Shows a model somewhere between its shapes' rest poses and their `morph` poses.
class BlendShapeRenderer : public MeshRenderer {
public:
    float BlendShapeWeight = 0;  ///< from 0 to 100

    void Submit(DrawQueue& queue) override;
    void Describe(Fields& fields) override;

private:
    /// By piece and level of detail, as the views that show it need them.
    std::map<std::pair<size_t, float>, Mesh> _baked;
    std::shared_ptr<Model> _bakedModel;
    float _bakedWeight = 0;
};

}  // namespace rt
