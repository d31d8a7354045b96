/*
 * Turns a `Sky` into one mesh of coloured vertices on the unit sphere, and names its fields for
 * data. `BuildMesh` runs a `SkyPainter` that appends the dome, the stars, the clouds and then the
 * ridges. That order matters, since what is appended later covers what came before. One noise
 * source, seeded once, feeds all of these steps in turn, so a change to the number of stars also
 * reshuffles the clouds and ridges that follow.
 */
#include "engine/render/view/Sky.h"

#include <cmath>

#include "engine/render/model/Noise.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

auto Level(float elevation) {
    return [elevation](int /*column*/) { return elevation; };
}

/// Paints on the sphere of directions; points are (heading, elevation) in degrees.
class SkyPainter {
public:
    SkyPainter(const Sky& sky, Mesh& mesh) : _sky(sky), _mesh(mesh), _noise(uint32_t(sky.Seed)) {}

    void Dome() {
        constexpr int Columns = 24, GradientRows = 6;
        const Vec4 fog = ToVec4(_sky.FogColor());
        // Everything below the horizon is one flat band of fog colour, which the gradient's rows
        // then continue upwards from elevation 0.
        Band(Columns, -90, fog, Level(0), fog);
        std::vector<float> elevations;
        for (int row = 0; row <= GradientRows; ++row) elevations.push_back(_sky.Height * float(row) / GradientRows);
        // The last row spans from the gradient's end to straight up. With `Height` 30 the rows lie
        // at 0, 5, 10 and so on to 30, then 90.
        elevations.push_back(90);
        for (size_t row = 1; row < elevations.size(); ++row) {
            const float low = elevations[row - 1], high = elevations[row];
            Band(Columns, low, Gradient(low), Level(high), Gradient(high));
        }
    }

    void Star() {
        const Vec2 at{_noise.Between(0, 360), _noise.Between(6, 50)};
        const float size = _noise.Between(0.08f, 0.22f);
        // At least half white, so a star stands out from the gradient behind it.
        const Vec4 color = glm::mix(Gradient(at.y), Vec4(1), _noise.Between(0.5f, 1));
        const auto corner = [&](float x, float y) { return Add(at + Vec2(x, y) * size, color); };
        const uint32_t a = corner(-1, 0), b = corner(0, 1), c = corner(1, 0), d = corner(0, -1);
        _mesh.AddQuad(a, b, c, d);
    }

    /// Half discs on a common base line.
    void Cloud(int index) {
        constexpr int Segments = 12;
        constexpr std::array<Vec2, 4> Puffs{{{-1.35f, 0.55f}, {-0.45f, 1.1f}, {0.6f, 0.85f}, {1.45f, 0.5f}}};  // offset, radius
        // Each cloud has its own slot of the circle and strays over at most 0.6 of it, which
        // spreads the clouds evenly. With 6 clouds a slot is 60 degrees and cloud 2 starts between
        // 120 and 156.
        const Vec2 base{(float(index) + _noise.Between(0, 0.6f)) * 360 / float(_sky.Clouds), _noise.Between(5, 22)};
        const float size = _noise.Between(1.3f, 2.6f), facing = _noise.Signed() < 0 ? -1.f : 1.f;
        const Vec4 lit = ToVec4(_sky.CloudColor), underside = glm::mix(lit, Gradient(base.y), 0.3f);
        for (Vec2 puff : Puffs) {
            const Vec2 centre = base + Vec2(puff.x * size * facing, 0);
            const uint32_t hub = Add(centre, underside);
            for (int i = 0; i <= Segments; ++i) {
                const float angle = glm::pi<float>() * float(i) / Segments;
                const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * puff.y;
                // Divided by the largest radius, so brightness follows the height within the whole
                // cloud: the top of the puff with radius 0.55 gets 0.55 / 1.1, half way to `lit`.
                const uint32_t rim = Add(centre + offset * size, glm::mix(underside, lit, offset.y / Puffs[1].y));
                // The first rim vertex has no predecessor to form a triangle with.
                if (i > 0) _mesh.Indices.insert(_mesh.Indices.end(), {hub, rim - 1, rim});
            }
        }
    }

    /// Its foot melts into the horizon, where the fog leaves the furthest scenery.
    void Silhouette(const Sky::Ridge& ridge) {
        std::vector<float> heights;
        for (int i = 0; i < ridge.Peaks; ++i) {
            // Valleys and peaks take turns, so even knots are low and odd ones high. The valleys'
            // lower limit of 0.2 matches the haze factor below; a smaller one would let the upper
            // band's top sink beneath its bottom.
            heights.push_back(ridge.Height * _noise.Between(0.2f, 0.45f));
            heights.push_back(ridge.Height * _noise.Between(0.55f, 1));
        }
        const int steps = ridge.Round ? 6 : 1;
        const auto heightAt = [&](int column) {
            const size_t knot = size_t(column / steps);
            // For round ridges, column 9 lies at knot 1 with 3 of 6 steps done, so t is 0.5. With
            // one step per knot t stays 0 and straight edges join the heights.
            const float t = glm::smoothstep(0.f, 1.f, float(column % steps) / float(steps));
            // The modulo makes the last column return to the first height, which closes the ring.
            return glm::mix(heights[knot % heights.size()], heights[(knot + 1) % heights.size()], t);
        };
        const int columns = int(heights.size()) * steps;
        const float haze = ridge.Height * 0.2f;
        const Vec4 tint = ToVec4(ridge.Tint);
        Band(columns, 0, ToVec4(_sky.FogColor()), Level(haze), tint);
        Band(columns, haze, tint, heightAt, tint);
    }

private:
    Vec4 Gradient(float elevation) const {
        // Squared, so the horizon's colour fades quickly: half way up, a quarter of it is left.
        const float left = 1 - std::clamp(elevation / _sky.Height, 0.f, 1.f);
        return glm::mix(ToVec4(_sky.Zenith), ToVec4(_sky.Horizon), left * left);
    }

    // Heading 0 is +z and 90 is +x; elevation 90 is straight up. The colour's alpha is dropped in
    // favour of 1.
    uint32_t Add(Vec2 at, Vec4 color) {
        const Vec2 angles = glm::radians(at);
        const Vec3 direction{std::sin(angles.x) * std::cos(angles.y), std::sin(angles.y), std::cos(angles.x) * std::cos(angles.y)};
        _mesh.Vertices.push_back({.Position = direction, .Tint = Pixel::From(Vec4(Vec3(color), 1))});
        return uint32_t(_mesh.Vertices.size() - 1);
    }

    void Band(int columns, float bottom, Vec4 bottomColor, const auto& topAt, Vec4 topColor) {
        for (int column = 0; column <= columns; ++column) {
            // The last column wraps to heading 0 exactly, so no rounding gap opens at the seam.
            const float heading = 360 * float(column % columns) / float(columns), top = topAt(column);
            const uint32_t low = Add({heading, bottom}, bottomColor), high = Add({heading, top}, topColor);
            // Each column appends two vertices, so the previous column's pair lies 2 further back.
            if (column > 0) _mesh.AddQuad(low - 2, high - 2, high, low);
        }
    }

    const Sky& _sky;
    Mesh& _mesh;
    Noise _noise;
};

}  // namespace

void Sky::Ridge::Describe(Fields& fields) {
    fields("Color", Tint);
    fields("Height", Height);
    fields("Peaks", Peaks);
    fields("Round", Round);
}

void Sky::Describe(Fields& fields) {
    fields("Zenith", Zenith);
    fields("Horizon", Horizon);
    fields("Haze", Haze);
    fields("Height", Height);
    fields("Ridges", Ridges);
    fields("Clouds", Clouds);
    fields("CloudColor", CloudColor);
    fields("Stars", Stars);
    fields("Seed", Seed);
    fields("Fog", Fog);
    fields("Fill", Fill);
    fields("Bounce", Bounce);
}

Mesh Sky::BuildMesh() const {
    Mesh mesh;
    SkyPainter painter(*this, mesh);
    painter.Dome();
    for (int i = 0; i < Stars; ++i) painter.Star();
    for (int i = 0; i < Clouds; ++i) painter.Cloud(i);
    for (const Ridge& ridge : Ridges)
        if (ridge.Peaks > 0) painter.Silhouette(ridge);
    mesh.Commit();
    return mesh;
}

}  // namespace rt
