#pragma once

#include <span>
#include <vector>

#include "engine/render/components/Drawable.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/surface/Texture.h"
#include "engine/render/view/View.h"
#include "engine/scene/Layers.h"

namespace rt {

/// Gathers what one view shows, and orders it into as few draw calls as blending allows. It knows no OpenGL.
class DrawQueue {
public:
    enum class Purpose { Picture, ShadowMap };

    /// What differs between the copies of a mesh in one draw call, laid out for the vertex shader.
    struct Instance {
        std::array<Vec4, 3> Rows;  ///< of the local-to-world matrix
        Vec4 Tint;
        Pixel Accent, Trim, Paint;  ///< alpha says how far each applies
    };
    /// What they share.
    struct State {
        const Material* Surface = nullptr;
        const Mesh* Geometry = nullptr;
        const Texture* Image = nullptr;
        bool Blended = false;
        bool Faded = false;  ///< a solid thing made see-through: only its nearest surface shows
        bool Mirrored = false;
        bool Sunlit = false;
        bool Shadowed = false;
        bool Faceted = false;  ///< lit: light can be worked out at the corners

        auto operator<=>(const State&) const = default;
    };
    struct Batch {
        State Shared;
        uint32_t FirstInstance = 0, InstanceCount = 0;
    };

    /// `sunlit` holds the layers that the sun reaches; nothing deeper than `shadowDepth` receives its shadows.
    DrawQueue(const View& view, Purpose purpose, LayerMask sunlit, float shadowDepth)
        : _view(view), _purpose(purpose), _sunlit(sunlit), _shadowDepth(shadowDepth) {}

    /// For a shadow map: leaves out what can cast no shadow into that camera's view.
    void CastShadowsInto(const View& camera) { _receiver = &camera; }

    const View& Viewpoint() const { return _view; }
    /// Whether anything of this material can go into the queue, so that a drawable need not build meshes for nothing.
    bool Takes(const Material& material) const {
        return _purpose == Purpose::Picture || (material.Kind == Shading::Lit && !material.Additive && material.DepthTest);
    }
    /// The error, in world units, that would go unnoticed on something within these world bounds.
    float ToleranceFor(const Bounds& world) const;

    /// Queues the mesh if it is in view. Mesh and texture must stay as they are until the queue has been drawn.
    /// `image` replaces the material's texture; `tint` multiplies the source's "_Color".
    void Add(const Drawable& source, const Mesh& mesh, const Mat4& localToWorld, const Texture* image = nullptr, Vec4 tint = Vec4(1));

    /// Asks every drawable on these layers to add itself, then forms the batches: opaque ones nearest first, then
    /// blended ones by render queue and furthest first.
    void Gather(LayerMask layers);

    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Instance> Instances() const { return _instances; }

private:
    struct Item {
        State Shared;
        Instance Own;
        float Depth;
    };

    void FormBatches();

    const View& _view;
    Purpose _purpose;
    LayerMask _sunlit;
    float _shadowDepth;
    const View* _receiver = nullptr;
    std::vector<Item> _items;
    std::vector<Batch> _batches;
    std::vector<Instance> _instances;
};

}  // namespace rt
