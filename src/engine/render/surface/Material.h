#pragma once

#include <memory>
#include <optional>

#include "engine/render/surface/PropertyBlock.h"
#include "engine/render/surface/Texture.h"
#include "engine/render/view/Sky.h"

namespace rt {

enum class Shading { Lit, Unlit, Water };

/// How a surface is drawn (a `.mat`). It is shared: a change shows on everything that uses it.
class Material {
public:
    static constexpr int OpaqueQueue = 2000;
    static constexpr int BlendedQueue = 3000;

    Shading Kind = Shading::Lit;
    PropertyBlock Properties;
    /// Whatever is see-through is drawn after all that is not, lower queues first. From `BlendedQueue` on, a texture's
    /// alpha makes a surface see-through too.
    int RenderQueue = OpaqueQueue;
    std::shared_ptr<const Texture> Image;
    bool Additive = false;  ///< adds its light to what is behind it
    bool TwoSided = false;
    bool DepthTest = true;  ///< off, it shows through everything
    bool Fog = true;
    float Glow = 0;  ///< the least glow of any shape
    float Flow = 1;  ///< how fast water moves
    /// Makes this a sky material, which is never drawn as a surface.
    std::optional<Sky> Atmosphere;

    /// Lit, in the model's own colours.
    static const std::shared_ptr<Material>& Default();
    /// Unlit, two-sided and blended: for particles, lines and text.
    static const std::shared_ptr<Material>& Effect();

    /// The material's "_Color".
    Color MainColor() const { return Properties.Tint.value_or(Color::White); }
    /// Built on first use. Only for a sky material.
    const Mesh& SkyMesh() const;

    void Describe(Fields& fields);

private:
    mutable std::optional<Mesh> _skyMesh;
};

}  // namespace rt
