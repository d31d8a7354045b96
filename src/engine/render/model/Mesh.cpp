#include "engine/render/model/Mesh.h"

namespace rt {

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

void Mesh::Commit() {
    const Vec3 first = Vertices.empty() ? Vec3(0) : Vertices.front().Position;
    _bounds = {first, first};
    _translucent = false;
    for (const Vertex& vertex : Vertices) {
        _bounds.Encapsulate(vertex.Position);
        _translucent |= vertex.Tint.A < WhitePixel.A;
    }
    _revision.Advance();
}

}  // namespace rt
