#pragma once

#include <vector>

#include "engine/core/values/Bounds.h"
#include "engine/render/surface/Pixel.h"
#include "engine/render/surface/Revision.h"

namespace rt {

/// How a vertex answers to light and to its renderer's colours, each from 0 to 255.
struct VertexFinish {
    uint8_t Accent = 0;  ///< 0 is no accent; 128 takes the team colour as it is, less is darker
    uint8_t Trim = 0;
    uint8_t Glow = 0;
    uint8_t Gloss = 0;
};

struct Vertex {
    Vec3 Position{0};
    Vec3 Normal{0, 1, 0};
    Vec2 Uv{0};
    Pixel Tint = WhitePixel;  ///< not premultiplied
    VertexFinish Finish{};
};

/// Triangles. Seen from the front their corners run clockwise, so cross(b - a, c - a) points outwards.
class Mesh {
public:
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;

    void Clear();
    /// Joins four vertices that go round a quad.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { Indices.insert(Indices.end(), {a, b, c, a, c, d}); }
    /// Call after editing: measures the mesh, and has it uploaded again.
    void Commit();

    const Bounds& LocalBounds() const { return _bounds; }
    /// Whether some vertex lets the background through.
    bool IsTranslucent() const { return _translucent; }
    /// Whether the corners of every triangle share their normal, glow and gloss, so that light is the same all over each.
    bool IsFaceted() const { return _faceted; }
    const Revision& Version() const { return _revision; }

private:
    Bounds _bounds;
    bool _translucent = false;
    bool _faceted = false;
    Revision _revision;
};

}  // namespace rt
