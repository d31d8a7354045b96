#include "engine/render/components/MeshRenderer.h"

#include "engine/render/view/DrawQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

constexpr float FullWeight = 100;
constexpr float MorphTolerance = 0.007f;

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(SharedModel ? SharedModel->LocalBounds() : Bounds{}, GetNode().LocalToWorld());
}

void MeshRenderer::Submit(DrawQueue& queue) {
    if (!SharedModel) return;
    const Mat4& localToWorld = GetNode().LocalToWorld();
    for (const Model::Piece& piece : SharedModel->Pieces()) {
        const Bounds bounds = Transformed(piece.LocalBounds(), localToWorld);
        if (queue.Viewpoint().Sees(bounds))
            queue.Add(*this, piece.MeshWithin(queue.ToleranceFor(bounds) / LargestScale(localToWorld)), localToWorld);
    }
}

void MeshRenderer::Describe(Fields& fields) {
    fields("Model", SharedModel);
    Drawable::Describe(fields);
}

void BlendShapeRenderer::Submit(DrawQueue& queue) {
    if (BlendShapeWeight == 0 || !SharedModel) return MeshRenderer::Submit(queue);
    if (_bakedModel != SharedModel || _bakedWeight != BlendShapeWeight) {
        _bakedModel = SharedModel;
        _bakedWeight = BlendShapeWeight;
        _baked.clear();
        for (const Model::Piece& piece : SharedModel->Pieces())
            _baked.push_back(piece.Bake(MorphTolerance, std::clamp(_bakedWeight / FullWeight, 0.f, 1.f)));
    }
    for (const Mesh& mesh : _baked) queue.Add(*this, mesh, GetNode().LocalToWorld());
}

void BlendShapeRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("BlendShapeWeight", BlendShapeWeight);
}

}  // namespace rt
