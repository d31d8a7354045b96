#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/surface/Texture.h"

namespace rt {

struct Vertex2D {
    Vec2 Position{0};  ///< screen pixels from the bottom left
    Vec2 Uv{0};
    Pixel Tint = WhitePixel;  ///< multiplies the texture; an ordinary colour, not premultiplied
};

/// Flat triangles, drawn in order over the 3D view. Neighbours with the same texture and clip share a draw call.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<const Texture> Image;  ///< none is plain white
        std::optional<PixelRect> Clip;         ///< screen pixels from the bottom left
        uint32_t FirstIndex = 0, IndexCount = 0;
    };

    /// Applies to what is added from now on.
    void SetClip(std::optional<PixelRect> clip) { _clip = clip; }

    /// `indices` count from the first of `vertices`; either winding shows.
    void AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex2D> vertices, std::span<const uint32_t> indices);
    /// The corners go round the quad.
    void AddQuad(const std::shared_ptr<const Texture>& texture, const std::array<Vertex2D, 4>& corners);
    void Clear();

    std::span<const Vertex2D> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    std::vector<Vertex2D> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::optional<PixelRect> _clip;
};

}  // namespace rt
