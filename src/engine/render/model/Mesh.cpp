/*
 * Empties a mesh, and on commit derives its bounds and its translucent and faceted flags from the
 * edited lists.
 */
#include "engine/render/model/Mesh.h"

namespace rt {

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

void Mesh::Commit() {
    // Starting from a real vertex keeps the origin from stretching the box; an empty mesh gets a
    // point at zero.
    const Vec3 first = Vertices.empty() ? Vec3(0) : Vertices.front().Position;
    _bounds = {first, first};
    _translucent = false;
    for (const Vertex& vertex : Vertices) {
        _bounds.Encapsulate(vertex.Position);
        _translucent |= vertex.Tint.A < WhitePixel.A;
    }
    const auto lightsAlike = [](const Vertex& a, const Vertex& b) {
        return a.Normal == b.Normal && a.Finish.Glow == b.Finish.Glow && a.Finish.Gloss == b.Finish.Gloss;
    };
    _faceted = true;
    for (size_t corner = 0; _faceted && corner + 2 < Indices.size(); corner += 3) {
        const Vertex& first = Vertices[Indices[corner]];
        _faceted = lightsAlike(first, Vertices[Indices[corner + 1]]) && lightsAlike(first, Vertices[Indices[corner + 2]]);
    }
    // The new revision is what makes Uploads send the mesh again.
    _revision.Advance();
}

}  // namespace rt
