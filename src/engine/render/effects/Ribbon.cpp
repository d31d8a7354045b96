/*
 * Turns a path into a strip of triangles that faces the viewer or lies flat to a fixed normal.
 * Each usable point becomes a row of four vertices, and quads join it to the row before.
 */
#include "engine/render/effects/Ribbon.h"

#include "engine/render/effects/Ramp.h"
#include "engine/render/view/View.h"
#include "engine/scene/data/Fields.h"

namespace rt {

void Ribbon::Describe(Fields& fields) {
    fields("Width", Width);
    fields("Taper", Taper);
    fields("Colors", Colors);
    fields("Soft", Soft);
    fields("Normal", Normal);
}

void Ribbon::Build(std::span<const Point> path, const View& view, Mesh& mesh) const {
    // Soft clears the alpha of the outer two alone, so the fade runs from 35% of the half width to
    // the edge.
    static constexpr std::array Across{-1.f, -0.35f, 0.35f, 1.f};
    constexpr auto Lanes = uint32_t(Across.size());
    mesh.Clear();
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 at = path[i].Position;
        const Vec3 along = path[std::min(i + 1, path.size() - 1)].Position - path[i > 0 ? i - 1 : 0].Position;
        const Vec3 side = glm::cross(along, Normal.value_or(view.Optics().Orthographic ? -view.Forward() : view.Position() - at));
        // Zero for a lone point or a path straight towards the viewer, where normalising would
        // divide by zero. The next row joins the last one built.
        if (side == Vec3(0)) continue;

        const Vec3 half = glm::normalize(side) * (Width * SampleRamp(Taper, path[i].Along) / 2);
        const Vec4 color = SampleRamp(Colors, path[i].Along);
        const auto row = uint32_t(mesh.Vertices.size());
        for (float across : Across) {
            const float alpha = Soft && std::abs(across) == 1 ? 0 : color.a;
            mesh.Vertices.push_back({.Position = at + half * across, .Tint = Pixel::From(Vec4(Vec3(color), alpha))});
        }
        if (row == 0) continue;
        for (uint32_t lane = row; lane + 1 < row + Lanes; ++lane) mesh.AddQuad(lane - Lanes, lane, lane + 1, lane + 1 - Lanes);
    }
    mesh.Commit();
}

}  // namespace rt
