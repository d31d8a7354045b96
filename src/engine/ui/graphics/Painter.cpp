#include "engine/ui/graphics/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/model/Mesh.h"

namespace rt {
namespace {

// Each doubling is one step, so that a window that pops up, overshoots and settles is not rasterised over and over.
constexpr float SmallestZoom = 0.5f, LargestZoom = 4;

}  // namespace

Painter::Painter(DrawList& list, const Mat4& localToScreen, float canvasScale, float alpha)
    : _list(list), _localToScreen(localToScreen), _alpha(alpha) {
    const float scale = std::max(glm::length(Vec2(localToScreen[0])), glm::length(Vec2(localToScreen[1])));
    const float zoom = std::clamp(scale / canvasScale, SmallestZoom, LargestZoom);
    _pixelsPerUnit = canvasScale * std::exp2(std::round(std::log2(zoom)));
}

float Painter::SnapY(float y) const {
    if (_localToScreen[0].y != 0 || _localToScreen[1].y != _pixelsPerUnit) return y;
    const float onScreen = ToScreen({0, y}).y;
    return y + (std::round(onScreen) - onScreen) / _pixelsPerUnit;
}

void Painter::Quad(const Patch& patch, const Rect& place, const Color& tint, const Rect& part) {
    if (place.Max.x <= place.Min.x || place.Max.y <= place.Min.y) return;
    const Pixel pixel = Faded(tint);
    const auto corner = [&](float x, float y) {
        return Vertex2D{ToScreen(glm::mix(place.Min, place.Max, Vec2(x, y))), patch.Uv(glm::mix(part.Min, part.Max, Vec2(x, y))), pixel};
    };
    _list.AddQuad(patch.Sheet, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void Painter::Fan(const Patch& patch, const Rect& place, const Color& tint, std::span<const Vec2> points) {
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    for (const Vec2 point : points) vertices.push_back({ToScreen(glm::mix(place.Min, place.Max, point)), patch.Uv(point), Faded(tint)});
    for (uint32_t i = 2; i < points.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
    _list.AddTriangles(patch.Sheet, vertices, indices);
}

void Painter::Triangles(const Mesh& mesh, const Color& tint) {
    std::vector<Vertex2D> vertices;
    for (const Vertex& vertex : mesh.Vertices)
        vertices.push_back({ToScreen(vertex.Position), {0, 0}, Faded(ToColor(vertex.Tint.Channels() * ToVec4(tint)))});
    _list.AddTriangles(nullptr, vertices, mesh.Indices);
}

Pixel Painter::Faded(Color tint) const {
    tint.A *= _alpha;
    return Pixel::From(tint);
}

}  // namespace rt
