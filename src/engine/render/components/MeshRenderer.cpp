/*
 * Submits the pieces of a model to a draw queue, each culled by its own world bounds and as
 * detailed as its size in that view needs. The plain renderer picks among the model's shared
 * meshes, while the blend shape renderer bakes meshes for its weight and keeps them for later
 * views.
 */
#include "engine/render/components/MeshRenderer.h"

#include "engine/render/view/DrawQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

constexpr float FullWeight = 100;

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(SharedModel ? SharedModel->LocalBounds() : Bounds{}, GetNode().LocalToWorld());
}

void MeshRenderer::Submit(DrawQueue& queue) {
    if (!SharedModel) return;
    const Mat4& localToWorld = GetNode().LocalToWorld();
    for (const Model::Piece& piece : SharedModel->Pieces()) {
        const Bounds bounds = Transformed(piece.LocalBounds(), localToWorld);
        // The queue's tolerance is in world units and the mesh is in the model's: at a scale of 2,
        // 0.02 becomes 0.01.
        if (queue.Viewpoint().Sees(bounds))
            queue.Add(*this, piece.MeshWithin(queue.ToleranceFor(bounds) / LargestScale(localToWorld)), localToWorld);
    }
}

void MeshRenderer::Describe(Fields& fields) {
    fields("Model", SharedModel);
    Drawable::Describe(fields);
}

void BlendShapeRenderer::Submit(DrawQueue& queue) {
    // Weight 0 is the rest pose, which the shared meshes already show, so nothing is baked.
    if (BlendShapeWeight == 0 || !SharedModel) return MeshRenderer::Submit(queue);
    // Baked meshes fit one model and one weight, so a change of either drops them all.
    if (_bakedModel != SharedModel || _bakedWeight != BlendShapeWeight) {
        _bakedModel = SharedModel;
        _bakedWeight = BlendShapeWeight;
        _baked.clear();
    }
    // Each view bakes the detail that its size there needs, as the shared meshes of a model are picked.
    const Mat4& localToWorld = GetNode().LocalToWorld();
    const std::span<const Model::Piece> pieces = SharedModel->Pieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Bounds bounds = Transformed(pieces[i].LocalBounds(), localToWorld);
        if (!queue.Viewpoint().Sees(bounds)) continue;
        const float tolerance = Model::Piece::LevelWithin(queue.ToleranceFor(bounds) / LargestScale(localToWorld));
        // Views that come to the same level share one bake.
        auto baked = _baked.find({i, tolerance});
        if (baked == _baked.end())
            baked =
                _baked.emplace(std::pair(i, tolerance), pieces[i].Bake(tolerance, std::clamp(_bakedWeight / FullWeight, 0.f, 1.f))).first;
        queue.Add(*this, baked->second, localToWorld);
    }
}

void BlendShapeRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("BlendShapeWeight", BlendShapeWeight);
}

}  // namespace rt
