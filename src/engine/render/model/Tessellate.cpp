/*
 * Builds the triangles of one solid around its own origin, with a visitor that has an overload for
 * each kind. Curved kinds lay down rows of vertices, such as rings about an axis or along a path,
 * and one shared step stitches neighbouring rows together. Tolerance and radius decide how many
 * vertices a curve gets unless the side count is fixed. Winding is settled per triangle from the
 * vertex normals, so vertices must be added with their normals before any triangle uses them. Rows
 * do not wrap round, so a closed one ends with a repeat of its first vertex.
 */
#include "engine/render/model/Tessellate.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>
#include <numbers>

#include "engine/render/model/Outline.h"

namespace rt {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float QuarterTurn = FullTurn / 4;
constexpr int FewestSides = 5, MostSides = 32, MostBevelSegments = 4;
constexpr float DefaultRoundShare = 0.12f;  ///< of the solid's smallest extent
constexpr float LargestDefaultRound = 0.04f;

// Keeps references to the mesh and the settings, so both must outlive it.
class Tessellator {
public:
    Tessellator(Mesh& mesh, const Tessellation& how) : _mesh(mesh), _how(how) {}

    void operator()(std::monostate) {}

    void operator()(const solid::Box& box) {
        const outline::Bevel bevel = BevelFor(std::min({box.Size.x, box.Size.y, box.Size.z}));
        if (bevel.Segments == 0)
            SharpBox(box.Size / 2.f);
        else
            RoundedBox(box.Size / 2.f, bevel);
        // Comes last because it reshapes the finished vertices, sharp or rounded.
        if (box.Taper != Vec2(1)) Taper(box);
    }

    void operator()(const solid::Lathe& lathe) {
        const Vec2 size = Extent(lathe.Profile);
        // The profile holds radii, so its width counts double when looking for the thinnest
        // extent.
        auto profile = outline::Shade(lathe.Profile, lathe.Closed, BevelFor(std::min(size.x * 2, size.y)));
        // Repeating the first point joins the last ring to the first. An open profile ends on the
        // axis and needs no closing.
        if (lathe.Closed) profile.push_back(profile.front());
        Revolve(profile, SidesFor(std::ranges::max(lathe.Profile, {}, [](Vec2 p) { return p.x; }).x), FullTurn);
    }

    // Revolves two quarter circles, from the lower pole to the equator and from the equator to the
    // upper pole. The stitching between the two equators makes the straight shaft.
    void operator()(const solid::Capsule& capsule) {
        const Vec3 stretch = _how.Stretch;
        const int sides = SidesFor(capsule.Radius);
        // Angles run from the equator to the pole, with a quarter of the sides as the upper limit:
        // 16 sides allow 4 steps.
        const std::vector<float> rings =
            Spread({std::max(stretch.x, stretch.z), stretch.y}, capsule.Radius, QuarterTurn, 2, std::max(2, (sides + 2) / 4));
        const int last = int(rings.size()) - 1;
        // Half the straight part. A height below twice the radius gives 0, and so a sphere.
        const float shaft = std::max(0.f, capsule.Height / 2 - capsule.Radius);
        std::vector<outline::Point> profile;
        for (int end : {-1, 1}) {
            // Without a shaft the two equators coincide, so the second is skipped.
            for (int ring = (end > 0 && shaft == 0) ? 1 : 0; ring <= last; ++ring) {
                const Vec2 normal = Direction(end < 0 ? -rings[size_t(last - ring)] : rings[size_t(ring)]);
                profile.push_back({normal * capsule.Radius + Vec2(0, float(end) * shaft), normal});
            }
        }
        Revolve(profile, Spread({stretch.x, stretch.z}, capsule.Radius, FullTurn, FewestSides, sides));
    }

    void operator()(const solid::Torus& torus) {
        // A fixed side count applies to the way round the ring, not to the thickness, which
        // follows the tolerance.
        const int around = std::min(SidesWithin(torus.Thickness), MostSides / 2);
        std::vector<outline::Point> profile;
        for (int i = 0; i <= around; ++i) {
            const Vec2 normal = Direction(FullTurn * float(i) / float(around));
            profile.push_back({Vec2(torus.Radius, 0) + normal * torus.Thickness, normal});
        }
        const float arc = glm::radians(torus.Arc);
        // Takes the arc's share of a full circle's sides: 32 sides over 90 degrees leave 8.
        const int sides = int(std::ceil(float(SidesFor(torus.Radius + torus.Thickness)) * torus.Arc / 360));
        Revolve(profile, std::max(sides, 2), arc);
        // A full ring meets itself and has no ends to close.
        if (torus.Arc >= 360) return;
        for (float angle : {0.f, arc}) {
            // The end faces look away from the swept part: a quarter turn back at the start, a
            // quarter turn on at the end.
            const Vec3 normal = Turned({1, 0}, angle + (angle == 0 ? -QuarterTurn : QuarterTurn));
            const uint32_t first = NextIndex();
            // Leaves out the repeated last point. The ends need their own vertices because their
            // normals differ from the skin's.
            for (int i = 0; i < around; ++i) Add(Turned(profile[i].Position, angle), normal);
            for (int i = 2; i < around; ++i) Triangle(first, first + i - 1, first + i);
        }
    }

    void operator()(const solid::Extrusion& extrusion) {
        const Vec2 size = Extent(extrusion.Outline);
        // A wall left out would leave a bevel's rounding open, so then the edges stay sharp.
        const bool everyWall = extrusion.Walls.empty();
        const outline::Bevel bevel = everyWall ? BevelFor(std::min({size.x, size.y, extrusion.Depth})) : outline::Bevel{};
        auto wall = outline::Shade(extrusion.Outline, true, bevel);
        wall.push_back(wall.front());
        // Holds one point per outline corner in the same order, so both Corner and the triangles
        // of the outline can index it.
        const auto face = outline::Inset(extrusion.Outline, bevel.Size);

        if (!everyWall) {
            SomeWalls(wall, extrusion);
        } else {
            const uint32_t first = NextIndex();
            for (float end : {-1.f, 1.f}) {
                // Rows climb from the low face's edge out to the wall, then from the wall in to
                // the high face's edge. With a depth of 1 and a bevel of 0.1, they start at y =
                // -0.5, reach the wall at -0.4, leave it at 0.4 and end at 0.5. Without a bevel t
                // is 0, which leaves one row at each end.
                for (int step = 0; step <= bevel.Segments; ++step) {
                    const float t = float(end < 0 ? bevel.Segments - step : step) / float(std::max(bevel.Segments, 1));
                    const Vec2 bend = Direction(t * QuarterTurn);
                    const float y = end * (extrusion.Depth / 2 - bevel.Size * (1 - bend.y));
                    for (const auto& point : wall) {
                        const Vec2 at = glm::mix(face[point.Corner], point.Position, bend.x), out = point.Normal * bend.x;
                        Add({at.x, y, at.y}, {out.x, end * bend.y, out.y});
                    }
                }
            }
            Stitch(first, uint32_t(wall.size()));
        }

        const auto triangles = outline::Triangulate(extrusion.Outline);
        for (float end : {-1.f, 1.f}) {
            if (!(end < 0 ? extrusion.LowEnd : extrusion.HighEnd)) continue;
            // The faces get vertices of their own, so that their normals point straight along y.
            const uint32_t cap = NextIndex();
            for (Vec2 corner : face) Add({corner.x, end * extrusion.Depth / 2, corner.y}, {0, end, 0});
            for (auto [a, b, c] : triangles) Triangle(cap + a, cap + b, cap + c);
        }
    }

    /// One skin swept along the path, with round ends. A gentle bend gets one ring, mitred so that the straight stretches on either
    /// side keep their thickness; a sharp one turns through several rings about its corner, which round it off as a ball would.
    void operator()(const solid::Tube& tube) {
        // The path needs at least two points, and neighbours must differ, or a direction would be
        // the normalized zero vector.
        const int sides = SidesFor(tube.Radius);
        const float step = FullTurn / float(sides);
        const auto& path = tube.Path;
        Vec3 heading = glm::normalize(path[1] - path[0]);
        // Any direction perpendicular to the heading will do. Near vertical, the cross product
        // with y would vanish, so x takes over.
        Vec3 across = glm::normalize(glm::cross(heading, std::abs(heading.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
        const uint32_t first = NextIndex();
        // Adds one row of sides + 1 vertices. Lift is the sine of the latitude on a round end: 0
        // gives the full ring and -1 or 1 shrinks it to the pole.
        const auto ring = [&](Vec3 centre, Vec3 facing, float radius, float lift, Vec3 bend = Vec3(0), float mitre = 1) {
            // Turns the frame by the shortest rotation from the last heading, so that rows line up
            // without a twist; the next line removes the lean that rounding builds up.
            across = glm::normalize(glm::rotation(heading, facing) * across);
            across = glm::normalize(across - facing * glm::dot(across, facing));
            heading = facing;
            const Vec3 up = glm::cross(facing, across);
            const float lean = std::sqrt(1 - lift * lift);
            for (int side = 0; side <= sides; ++side) {
                // The remainder gives the last vertex exactly the angle of the first, which closes
                // the seam.
                const Vec2 turn = Direction(step * float(side % sides));
                const Vec3 out = across * turn.x + up * turn.y;
                Add(centre + radius * lean * (out + (mitre - 1) * glm::dot(out, bend) * bend) + facing * (radius * lift),
                    out * lean + facing * lift);
            }
        };
        const int capRings = std::max(2, (sides + 2) / 4);
        for (int i = capRings; i >= 0; --i) ring(path.front(), heading, tube.Radius, -std::sin(QuarterTurn * float(i) / float(capRings)));
        for (size_t i = 1; i + 1 < path.size(); ++i) {
            const Vec3 in = glm::normalize(path[i] - path[i - 1]), out = glm::normalize(path[i + 1] - path[i]);
            const float angle = std::acos(std::clamp(glm::dot(in, out), -1.f, 1.f));
            // A point on a straight stretch needs no ring.
            if (angle < 1e-4f) continue;
            const Vec3 cross = glm::cross(in, out);
            // A path that doubles straight back has no cross product, so it turns about the
            // frame's own side vector.
            const Vec3 axis = glm::length(cross) > 1e-6f ? glm::normalize(cross) : across;
            if (angle <= step) {
                const Vec3 facing = glm::normalize(in + out);
                // The ring lies in the plane halfway between the two directions and is stretched
                // within the bend: at 40 degrees by 1 / cos 20, about 1.06.
                ring(path[i], facing, tube.Radius, 0, glm::normalize(glm::cross(axis, facing)), 1 / std::cos(angle / 2));
                continue;
            }
            // With 8 sides a step is 45 degrees, so a bend of 100 takes 3 turns and 4 rings, about
            // 33 degrees apart.
            const int turns = int(std::ceil(angle / step));
            for (int j = 0; j <= turns; ++j) ring(path[i], glm::angleAxis(angle * float(j) / float(turns), axis) * in, tube.Radius, 0);
        }
        const Vec3 last = glm::normalize(path.back() - path[path.size() - 2]);
        for (int i = 0; i <= capRings; ++i) ring(path.back(), last, tube.Radius, std::sin(QuarterTurn * float(i) / float(capRings)));
        Stitch(first, uint32_t(sides + 1));
    }

    void operator()(const solid::Plane& plane) { Face({0, 0, 0}, {0, 1, 0}, {plane.Size.x / 2, 0, 0}, {0, 0, plane.Size.y / 2}); }

private:
    static Vec2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

    // Swings a profile point about y, from x towards z.
    static Vec3 Turned(Vec2 profile, float angle) { return {profile.x * std::cos(angle), profile.y, profile.x * std::sin(angle)}; }

    static Vec2 Extent(std::span<const Vec2> points) {
        Vec2 low = points.front(), high = low;
        for (Vec2 point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return high - low;
    }

    // A chord over the angle s strays from its circle by r * (1 - cos(s / 2)), solved here for s.
    // A radius of 1 and a tolerance of 0.01 give about 0.283 radians, and so 23 sides. The clamp
    // works on floats because a tolerance of 0 makes the quotient infinite, which no int could
    // hold.
    int SidesWithin(float radius) const {
        const float step = 2 * std::acos(1 - std::min(_how.Tolerance / radius, 1.f));
        return int(std::clamp(std::ceil(FullTurn / step), float(FewestSides), float(MostSides)));
    }

    int SidesFor(float radius) const { return _how.Sides > 0 ? _how.Sides : SidesWithin(radius); }

    /// Angles from 0 to `span` along an ellipse of these half axes, as a share of the longer, such that chords between them stray
    /// from it by no more than the tolerance. A squashed ellipse bends most at the ends of its long axis and is nearly flat across
    /// the short one, so there they are spread out; a round one has `count` of them evenly spaced.
    std::vector<float> Spread(Vec2 axes, float radius, float span, int fewest, int count) const {
        constexpr int Samples = 64;
        std::array<float, Samples + 1> needed{};  // angles wanted up to each sample
        // For a circle or a fixed side count the totals stay 0, which selects even spacing below.
        if (_how.Sides == 0 && axes.x != axes.y) {
            const float tolerance = std::max(_how.Tolerance / radius, 1e-6f);
            // Adds up how many chords each slice wants. For half axes 1 and 0.25 and a tolerance
            // of 0.01, that is about 3.5 per radian at the long axis's ends and 1.8 across the
            // short one.
            for (int i = 0; i < Samples; ++i) {
                const Vec2 at = Direction(span * (float(i) + 0.5f) / Samples);
                const float speed = std::max(glm::length(Vec2(axes.x * at.y, axes.y * at.x)), 1e-6f);
                // A chord across a bend of radius r strays by its length squared over 8r; here r is speed cubed over the axes.
                needed[size_t(i + 1)] = needed[size_t(i)] + span / Samples * std::sqrt(axes.x * axes.y / (8 * tolerance * speed));
            }
            // The count passed in is an upper limit, so squashing can only save vertices.
            count = std::clamp(int(std::ceil(needed.back())), fewest, count);
        }
        std::vector<float> angles{0};
        // Reads the running total backwards: each angle sits where the total reaches its share,
        // interpolated within the sample. The shares grow, so i never has to go back.
        for (int step = 1, i = 0; step < count; ++step) {
            const float wanted = needed.back() * float(step) / float(count);
            if (needed.back() == 0) {
                angles.push_back(span * float(step) / float(count));
                continue;
            }
            while (needed[size_t(i + 1)] < wanted) ++i;
            const float within = (wanted - needed[size_t(i)]) / (needed[size_t(i + 1)] - needed[size_t(i)]);
            angles.push_back(span * (float(i) + within) / Samples);
        }
        // The end is added as given, so that rounding cannot leave a gap there. The list has count
        // + 1 angles.
        angles.push_back(span);
        return angles;
    }

    // A thinnest extent of 0.2 gives a default size of 0.024, while 0.5 would give 0.06 and is
    // held to 0.04. Half the extent is the limit, or opposite bevels would overlap. A size under
    // two tolerances leaves the edges sharp.
    outline::Bevel BevelFor(float thinnest) const {
        const float wanted = _how.Round.value_or(std::min(thinnest * DefaultRoundShare, LargestDefaultRound));
        const float size = std::min(wanted, thinnest / 2);
        if (size < 2 * _how.Tolerance) return {};
        // Smooth normals hide most of a bevel's facets, so it needs fewer than a circle of its radius.
        return {size, std::clamp(SidesWithin(size) / 6, 1, MostBevelSegments)};
    }

    uint32_t NextIndex() const { return uint32_t(_mesh.Vertices.size()); }

    void Add(Vec3 position, Vec3 normal, Vec2 uv = {0, 0}) { _mesh.Vertices.push_back({.Position = position, .Normal = normal, .Uv = uv}); }

    /// Winds the triangle to agree with its normals, and drops it if it has no area.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        constexpr float Sliver = 1e-5f;
        const auto& v = _mesh.Vertices;
        const Vec3 ab = v[b].Position - v[a].Position, ac = v[c].Position - v[a].Position, area = glm::cross(ab, ac);
        // Compares the area with the squared edges, so the test does not depend on the solid's
        // size. This also removes the triangles that collapse at poles and on the axis.
        if (glm::length(area) <= Sliver * (glm::dot(ab, ab) + glm::dot(ac, ac))) return;
        if (glm::dot(area, v[a].Normal + v[b].Normal + v[c].Normal) < 0) std::swap(b, c);
        _mesh.Indices.insert(_mesh.Indices.end(), {a, b, c});
    }

    /// Joins the rows of `columns` vertices that were added from `first` on.
    void Stitch(uint32_t first, uint32_t columns) {
        // Runs up to the mesh's last vertex, so no other vertices may be added between the rows
        // and this call.
        for (uint32_t row = first; row + columns < NextIndex(); row += columns) {
            for (uint32_t i = row; i + 1 < row + columns; ++i) {
                Triangle(i, i + 1, i + columns);
                Triangle(i + 1, i + columns + 1, i + columns);
            }
        }
    }

    void Revolve(std::span<const outline::Point> profile, int sides, float arc) {
        std::vector<float> angles;
        for (int side = 0; side <= sides; ++side) angles.push_back(arc * float(side) / float(sides));
        Revolve(profile, angles);
    }

    void Revolve(std::span<const outline::Point> profile, std::span<const float> angles) {
        const uint32_t first = NextIndex();
        // One row per profile point. A point on the axis becomes a row of coinciding vertices,
        // which still keeps the columns aligned.
        for (const auto& point : profile)
            for (float angle : angles) Add(Turned(point.Position, angle), Turned(point.Normal, angle));
        Stitch(first, uint32_t(angles.size()));
    }

    // Walls must have an entry for every corner of the outline.
    void SomeWalls(std::span<const outline::Point> wall, const solid::Extrusion& extrusion) {
        const uint32_t first = NextIndex(), columns = uint32_t(wall.size());
        for (float end : {-1.f, 1.f})
            for (const auto& point : wall)
                Add({point.Position.x, end * extrusion.Depth / 2, point.Position.y}, {point.Normal.x, 0, point.Normal.y});
        for (uint32_t i = 0; i + 1 < columns; ++i) {
            // Points of one corner meet at its crease, and have no wall between them.
            const size_t corner = wall[i].Corner;
            // The wall after a corner bears that corner's number. If each corner of a square gives
            // two points, they read 0 0 1 1 2 2 3 3 0, and a wall stands where the number changes.
            if (wall[i + 1].Corner == corner || !extrusion.Walls[corner]) continue;
            Triangle(first + i, first + i + 1, first + i + columns);
            Triangle(first + i + 1, first + i + columns + 1, first + i + columns);
        }
    }

    // The vectors across and along reach from the centre to the edges, so they are half the face's
    // size.
    void Face(Vec3 centre, Vec3 normal, Vec3 across, Vec3 along) {
        const uint32_t first = NextIndex();
        for (float v : {0.f, 1.f})
            for (float u : {0.f, 1.f}) Add(centre + across * (2 * u - 1) + along * (2 * v - 1), normal, {u, 1 - v});
        Stitch(first, 2);
    }

    void SharpBox(Vec3 half) {
        const glm::mat3 axes(1);
        // Each side has its own four vertices, 24 in all, which keeps the edges hard.
        for (int i = 0; i < 3; ++i)
            for (float end : {-1.f, 1.f}) Face(axes[i] * half * end, axes[i] * end, axes[(i + 1) % 3] * half, axes[(i + 2) % 3] * half);
    }

    /// A sphere whose eight octants are pulled apart to the corners.
    void RoundedBox(Vec3 half, outline::Bevel bevel) {
        constexpr std::array<Vec2, 4> Quadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        const Vec3 inner = half - bevel.Size;
        const int steps = bevel.Segments + 1, columns = 4 * steps + 1;
        const uint32_t first = NextIndex();
        // Each quarter repeats its end angle as the next one's start. With 2 segments the angles
        // are 0, 45, 90, then 90 again, now about the next corner, so the strip between the equal
        // angles becomes a flat side. Segments must not be 0.
        const auto angleOf = [&](int i) { return QuarterTurn * (float(i / steps) + float(i % steps) / float(bevel.Segments)); };
        for (int row = 0; row < 2 * steps; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Vec3 normal = Turned(Direction(angleOf(row) - QuarterTurn), angleOf(column));
                const Vec2 quadrant = Quadrants[column / steps % 4];
                Add(inner * Vec3(quadrant.x, row < steps ? -1 : 1, quadrant.y) + normal * bevel.Size, normal);
            }
        }
        Stitch(first, columns);
        // The first and last rows lie at the poles, where each quadrant's vertices coincide. One
        // from each quadrant gives the four corners of the bottom and top faces.
        for (uint32_t row : {first, NextIndex() - columns}) {
            Triangle(row, row + steps, row + 2 * steps);
            Triangle(row, row + 2 * steps, row + 3 * steps);
        }
    }

    void Taper(const solid::Box& box) {
        constexpr float Narrowest = 0.01f;
        // The lower limit keeps the division by scale below finite when a box tapers to a point.
        const Vec2 top = glm::max(box.Taper, Narrowest), slope = (top - 1.f) / box.Size.y;
        for (Vertex& vertex : _mesh.Vertices) {
            Vec3& at = vertex.Position;
            // The scale runs from 1 at the bottom to the taper at the top: a taper of 0.5 gives
            // 0.75 halfway up.
            const Vec2 scale = glm::mix(Vec2(1), top, at.y / box.Size.y + 0.5f);
            const Vec2 out = Vec2(vertex.Normal.x, vertex.Normal.z) / scale;
            // Tilts the normal to suit the slanted side. It needs the position before scaling, so
            // the position changes last.
            vertex.Normal = glm::normalize(Vec3(out.x, vertex.Normal.y - glm::dot(out, Vec2(at.x, at.z) * slope), out.y));
            at *= Vec3(scale.x, 1, scale.y);
        }
    }

    Mesh& _mesh;
    const Tessellation& _how;
};

}  // namespace

// Starts from an empty mesh, which the taper relies on, as it changes every vertex there. Indices
// therefore count from 0.
Mesh Tessellate(const Shape::Solid& body, const Tessellation& how) {
    Mesh mesh;
    std::visit(Tessellator(mesh, how), body);
    return mesh;
}

}  // namespace rt
