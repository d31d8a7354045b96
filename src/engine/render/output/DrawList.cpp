/*
 * Gathers overlay triangles into one vertex array, one index array and a list of batches, each an
 * unbroken run of indices with one texture and clip.
 */
#include "engine/render/output/DrawList.h"

namespace rt {

void DrawList::AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex2D> vertices,
                            std::span<const uint32_t> indices) {
    if (indices.empty() || (_clip && _clip->IsEmpty())) return;
    // Only the last batch can grow, so a texture that returns after another opens a new batch and
    // the drawing order holds.
    if (_batches.empty() || _batches.back().Image != texture || _batches.back().Clip != _clip)
        _batches.push_back({texture, _clip, uint32_t(_indices.size()), 0});
    _batches.back().IndexCount += uint32_t(indices.size());
    // Runs before the vertices are appended, while their count is still the offset: with 4 held,
    // index 2 becomes 6.
    for (uint32_t index : indices) _indices.push_back(uint32_t(_vertices.size()) + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const std::shared_ptr<const Texture>& texture, const std::array<Vertex2D, 4>& corners) {
    static constexpr std::array<uint32_t, 6> Halves{0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, Halves);
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clip.reset();
}

}  // namespace rt
