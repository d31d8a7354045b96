#pragma once

#include <deque>

#include "engine/render/components/Drawable.h"
#include "engine/render/model/Mesh.h"
#include "engine/ui/text/TextBlock.h"

namespace rt {

/// Rich text in the 3D world, in its node's x-y plane, for a viewer who looks along the node's forward axis.
/// The font size is in world units.
class WorldText : public Drawable, public TextBlock {
public:
    Color Tint = Color::White;  ///< "Color" in data files
    Vec2 Size{0};               ///< of a box centred on the node; zero sets no limit

    WorldText();

    void Describe(Fields& fields) override;
    void Submit(DrawQueue& queue) override;

private:
    /// Consecutive quads that share a texture.
    struct Run {
        std::shared_ptr<const Texture> Sheet;
        Mesh Quads;
    };

    const std::shared_ptr<Material>& DefaultMaterial() const override { return Material::Effect(); }
    void Build(const TextLayout& layout);

    std::deque<Run> _runs;
    int _builtRevision = -1;
    Color _builtTint;
};

}  // namespace rt
