/*
 * Draws text in the world from meshes kept between frames. Submit fetches the layout and rebuilds
 * the meshes if its revision or the tint has changed. Build gathers the layout's quads into runs,
 * each with one texture.
 */
#include "engine/ui/text/WorldText.h"

#include "engine/render/view/DrawQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/graphics/PatchCache.h"

namespace rt {
namespace {

constexpr float PixelsPerEm = 56;

}  // namespace

WorldText::WorldText() {
    Style.FontSize = 1;
    CastShadows = ReceiveShadows = false;
}

void WorldText::Describe(Fields& fields) {
    Drawable::Describe(fields);
    DescribeText(fields);
    fields("Color", Tint);
    fields("Size", Size);
}

void WorldText::Submit(DrawQueue& queue) {
    const TextLayout& layout = LayoutIn(Size);
    // LayoutIn has to run before this test, since it is what raises the revision.
    if (_builtRevision != LayoutRevision() || _builtTint != Tint) Build(layout);
    for (const Run& run : _runs) queue.Add(*this, run.Quads, GetNode().LocalToWorld(), run.Sheet.get());
}

void WorldText::Build(const TextLayout& layout) {
    _builtRevision = LayoutRevision();
    _builtTint = Tint;
    _runs.clear();
    layout.Paint(
        UsedFont(), Tint, PatchCache::Shared(), PixelsPerEm / layout.FontSize(),
        [&](const Patch& patch, const Rect& place, const Color& tint, float) {
            // Only neighbours are joined, which keeps the painting order: sheets A, A, B, A make
            // three runs.
            if (_runs.empty() || _runs.back().Sheet != patch.Sheet) _runs.emplace_back().Sheet = patch.Sheet;
            Mesh& mesh = _runs.back().Quads;
            const auto first = uint32_t(mesh.Vertices.size());
            // Half the size is taken off to put the box's centre on the node.
            for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
                mesh.Vertices.push_back(
                    {Vec3(glm::mix(place.Min, place.Max, corner) - Size / 2.f, 0), {0, 0, -1}, patch.Uv(corner), Pixel::From(tint)});
            mesh.AddQuad(first, first + 1, first + 2, first + 3);
        });
    for (Run& run : _runs) run.Quads.Commit();
}

}  // namespace rt
