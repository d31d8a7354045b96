/*
 * Flattens a tree of shapes into a list of solids, then turns them one by one into triangles. The
 * first half walks the tree from the root, multiplying transforms and passing paint, roughness and
 * finish down, so that a listed solid no longer needs its parents. The second half tessellates a
 * solid in its own space, then displaces, transforms and colours the vertices and adds them to a
 * shared mesh. A listed solid still points at its shape for the geometry, so the tree must outlive
 * the list.
 */
#include "engine/render/model/PlacedSolid.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <utility>

#include "engine/render/model/Noise.h"
#include "engine/render/model/Tessellate.h"

namespace rt {
namespace {

constexpr float DefaultGloss = 0.5f;
constexpr float SmallestInTolerances = 3;
constexpr float RoughGrain = 1000;  ///< vertices closer than its inverse are displaced alike, so seams stay shut
constexpr int RoughSides = 9;       ///< a rough solid must keep its vertices at every level of detail

// Picks a column of the identity matrix, which relies on ShapeAxis numbering X, Y and Z as 0, 1
// and 2.
Vec3 UnitVector(ShapeAxis axis) { return glm::mat3(1)[int(axis)]; }

/// Turns a solid's y onto the axis. An extrusion's outline comes to lie in (z, y) or (x, y).
Mat4 Orientation(const Shape& shape) {
    const ShapeAxis along = shape.Along;
    if (along != ShapeAxis::Y && std::holds_alternative<solid::Plane>(shape.Body))
        return glm::mat4_cast(FromEuler({-90, along == ShapeAxis::X ? 90 : 0, 0}));
    if (along == ShapeAxis::X) return glm::mat3({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    // Swapping y and z mirrors the solid, so the determinant is -1; AppendTo then reverses the
    // winding to match.
    if (along == ShapeAxis::Z) return glm::mat3({1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    return Mat4(1);
}

/// The transforms of a shape's copies in its parent's space, before mirroring.
std::vector<Mat4> Copies(const Shape& shape) {
    std::vector<Mat4> copies{Mat4(1)};
    // Multiplies the list: rows of 3 and 2 give 6 copies, where copy 4 is one step along both. New
    // transforms go on the left, so a later row or the ring moves the earlier arrangement as a
    // whole. A count of 0 leaves no copies.
    const auto multiply = [&](int count, const auto& transformOf) {
        std::vector<Mat4> more;
        for (int i = 0; i < count; ++i)
            for (const Mat4& copy : copies) more.push_back(transformOf(float(i)) * copy);
        copies = std::move(more);
    };
    for (const Shape::Row& row : shape.Repeat) multiply(row.Count, [&](float i) { return glm::translate(Mat4(1), row.Step * i); });
    const Shape::Ring& ring = shape.Radial;
    // In a full turn the last copy must stop one gap short of the first: 4 copies over 360 degrees
    // stand 90 apart, but over 90 degrees they stand 30 apart and fill both ends.
    const int gaps = std::abs(ring.Arc) >= 360 ? ring.Count : std::max(ring.Count - 1, 1);
    multiply(ring.Count, [&](float i) { return glm::rotate(Mat4(1), glm::radians(ring.Arc) * i / float(gaps), UnitVector(ring.About)); });
    return copies;
}

// Each axis doubles the list, so X and Z give four. Counting down from the old size keeps the loop
// off the entries it adds.
std::vector<Mat4> Reflections(const Shape& shape) {
    std::vector<Mat4> reflections{Mat4(1)};
    for (ShapeAxis axis : shape.Mirror)
        for (size_t i = reflections.size(); i-- > 0;) reflections.push_back(glm::scale(reflections[i], 1.f - 2.f * UnitVector(axis)));
    return reflections;
}

class Placer {
public:
    std::vector<PlacedSolid> Solids;

    // Goes depth first. A shape may have both members and a body of its own, and every copy of it
    // repeats the whole subtree.
    void Place(const Shape& shape, const PlacedSolid& parent) {
        const std::vector<Mat4> copies = Copies(shape);
        for (const Mat4& reflection : Reflections(shape)) {
            for (size_t i = 0; i < copies.size(); ++i) {
                // Drawn once per copy and reflection, so a mirror image strays differently from
                // its original, while its colour, chosen by i, stays the same.
                const Shape::Scatter stray = Stray(shape.Jitter);
                PlacedSolid placed{&shape, Posed(parent.Rest, shape.Rest, reflection * copies[i], stray, i),
                                   Posed(parent.Morphed, shape.Morph ? *shape.Morph : shape.Rest, reflection * copies[i], stray, i),
                                   Inherit(shape.Look, parent.Look)};
                // Members are placed before the orientation is applied, because Along turns this
                // shape's own body and not its group.
                for (const auto& member : shape.Members) Place(*member, placed);
                if (std::holds_alternative<std::monostate>(shape.Body)) continue;
                placed.Rest.Transform *= Orientation(shape);
                placed.Morphed.Transform *= Orientation(shape);
                Solids.push_back(placed);
            }
        }
    }

private:
    // The running count gives copies with one seed different strays. Shapes without jitter return
    // before it advances, so adding one leaves the others where they were.
    Shape::Scatter Stray(const Shape::Scatter& limit) {
        if (limit.At == Vec3(0) && limit.Rotate == Vec3(0) && limit.Scale == 0) return {};
        Noise noise(uint32_t(limit.Seed), _strays++);
        return {limit.At * noise.InCube(), limit.Rotate * noise.InCube(), limit.Scale * noise.Signed()};
    }

    // The copy's transform comes before the shape's own place, turn and scale, so Scale does not
    // stretch the steps between copies. Paint and roughness start as the parent's; two colours
    // over five copies go a, b, a, b, a.
    static PlacedSolid::Pose Posed(PlacedSolid::Pose pose, const Shape::Pose& own, const Mat4& copy, const Shape::Scatter& stray,
                                   size_t index) {
        const Mat4 placed = glm::translate(copy, own.At + stray.At) * glm::mat4_cast(FromEuler(own.Rotate + stray.Rotate));
        pose.Transform *= glm::scale(placed, own.Scale * (1 + stray.Scale));
        if (!own.Colors.empty()) pose.Paint = ToVec4(own.Colors[index % own.Colors.size()]);
        pose.Rough = own.Rough.value_or(pose.Rough);
        return pose;
    }

    // The tests ask whether a value is set, not what it is, so an explicit 0 or false still
    // overrides the group.
    static Shape::Finish Inherit(Shape::Finish own, const Shape::Finish& group) {
        using Finish = Shape::Finish;
        for (auto member : {&Finish::Accent, &Finish::Trim, &Finish::Glow, &Finish::Gloss, &Finish::Round})
            if (!(own.*member)) own.*member = group.*member;
        if (!own.Fade) own.Fade = group.Fade;
        if (!own.Flat) own.Flat = group.Flat;
        return own;
    }

    uint32_t _strays = 0;
};

// Bounds of each kind of solid in its own space, before orientation and pose.
struct BoundsOf {
    static Bounds Around(Vec3 half) { return {-half, half}; }
    // Starts from the first point, so the list must not be empty.
    template <class Points, class Reach>
    static Bounds Over(const Points& points, Reach reach) {
        Bounds bounds = reach(points.front());
        for (const auto& point : points) bounds.Encapsulate(reach(point));
        return bounds;
    }

    Bounds operator()(std::monostate) const { return {}; }
    // Taper widens the box only above 1, since the bottom face keeps its size: a width of 2 with a
    // taper of 1.5 reaches 1.5 from the centre.
    Bounds operator()(const solid::Box& box) const { return Around(box.Size / 2.f * glm::max(Vec3(box.Taper.x, 1, box.Taper.y), 1.f)); }
    Bounds operator()(const solid::Lathe& lathe) const {
        return Over(lathe.Profile, [](Vec2 p) { return Bounds{{-p.x, p.y, -p.x}, {p.x, p.y, p.x}}; });
    }
    Bounds operator()(const solid::Capsule& c) const { return Around({c.Radius, std::max(c.Height / 2, c.Radius), c.Radius}); }
    Bounds operator()(const solid::Torus& t) const { return Around(Vec3(t.Radius, 0, t.Radius) + t.Thickness); }
    Bounds operator()(const solid::Extrusion& e) const {
        return Over(e.Outline, [&](Vec2 p) { return Bounds{{p.x, -e.Depth / 2, p.y}, {p.x, e.Depth / 2, p.y}}; });
    }
    Bounds operator()(const solid::Tube& tube) const {
        return Over(tube.Path, [&](Vec3 p) { return Bounds{p - tube.Radius, p + tube.Radius}; });
    }
    Bounds operator()(const solid::Plane& plane) const { return Around({plane.Size.x / 2, 0, plane.Size.y / 2}); }
};

// Derives the offset from the rounded position alone: x of 0.0121 and 0.0123 both round to 12.
// Vertices doubled at a crease or seam thus move together.
Vec3 Displacement(Vec3 position) {
    const IVec3 cell = glm::round(position * RoughGrain);
    return Noise(uint32_t(cell.x) * 73856093u ^ uint32_t(cell.y) * 19349663u, uint32_t(cell.z)).InCube();
}

/// Gives each triangle its own vertices, with the normal of its plane.
void Facet(Mesh& mesh) {
    std::vector<Vertex> corners;
    // The new index is the count before the push, so indices become 0, 1, 2 and so on.
    for (uint32_t& index : mesh.Indices) corners.push_back(mesh.Vertices[std::exchange(index, uint32_t(corners.size()))]);
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 area = glm::cross(corners[i + 1].Position - corners[i].Position, corners[i + 2].Position - corners[i].Position);
        // A triangle without area keeps its old normals, as normalizing a zero vector would give
        // NaN.
        if (area != Vec3(0)) corners[i].Normal = corners[i + 1].Normal = corners[i + 2].Normal = glm::normalize(area);
    }
    mesh.Vertices = std::move(corners);
}

}  // namespace

Bounds PlacedSolid::Extent() const {
    const Bounds own = std::visit(BoundsOf(), Source->Body);
    // Roughness pads the box before the transform because AppendTo displaces vertices in the
    // solid's own space.
    const auto posed = [&](const Pose& pose) { return Transformed({own.Min - pose.Rough, own.Max + pose.Rough}, pose.Transform); };
    Bounds bounds = posed(Rest);
    bounds.Encapsulate(posed(Morphed));
    return bounds;
}

bool PlacedSolid::IsTranslucent() const { return Rest.Paint.a < 1 || Morphed.Paint.a < 1 || (Look.Fade && ToVec4(*Look.Fade).a < 1); }

void PlacedSolid::AppendTo(Mesh& mesh, float tolerance, float morph) const {
    const Bounds extent = Extent();
    // Measured over both poses, so a solid does not come and go as it morphs.
    if (glm::length(extent.Size()) < SmallestInTolerances * tolerance) return;
    const Mat4 transform = Rest.Transform * (1 - morph) + Morphed.Transform * morph;
    const float handedness = glm::determinant(glm::mat3(transform));
    // A flattened transform has no inverse, which the normals below need.
    if (handedness == 0) return;

    const bool flat = Look.Flat.value_or(false);
    const int sides = Source->Sides == 0 && (flat || Rest.Rough > 0) ? RoughSides : Source->Sides;
    const float largest = LargestScale(transform);
    const Vec3 stretch{glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])), glm::length(Vec3(transform[2]))};
    // The tolerance is given in model space, but the solid is built before scaling: at a scale of
    // 2, 0.01 becomes 0.005.
    Mesh part = Tessellate(Source->Body, {tolerance / largest, sides, Look.Round, stretch / largest});

    // The inverse transpose keeps normals perpendicular to the surface under uneven scale.
    const glm::mat3 normalTransform = glm::inverseTranspose(glm::mat3(transform));
    const float rough = glm::mix(Rest.Rough, Morphed.Rough, morph);
    const Vec4 bottom = glm::mix(Rest.Paint, Morphed.Paint, morph), top = Look.Fade ? ToVec4(*Look.Fade) : bottom;
    const VertexFinish finish{Pixel::Byte(Look.Accent.value_or(0) / 2), Pixel::Byte(Look.Trim.value_or(0)),
                              Pixel::Byte(Look.Glow.value_or(0)), Pixel::Byte(Look.Gloss.value_or(DefaultGloss))};
    for (Vertex& vertex : part.Vertices) {
        if (rough > 0) vertex.Position += Displacement(vertex.Position) * rough;
        vertex.Position = transform * Vec4(vertex.Position, 1);
        vertex.Normal = glm::normalize(normalTransform * vertex.Normal);
        const float height = extent.Size().y > 0 ? (vertex.Position.y - extent.Min.y) / extent.Size().y : 0;
        vertex.Tint = Pixel::From(glm::mix(bottom, top, height));
        vertex.Finish = finish;
    }
    // Reversing the whole list also flips each triangle: a b c d e f becomes f e d c b a. This
    // must precede Facet, which takes normals from the winding.
    if (handedness < 0) std::ranges::reverse(part.Indices);
    if (flat) Facet(part);

    // Indices are offset before the vertices go in, while the size still marks where this part
    // begins.
    for (uint32_t index : part.Indices) mesh.Indices.push_back(uint32_t(mesh.Vertices.size()) + index);
    mesh.Vertices.insert(mesh.Vertices.end(), part.Vertices.begin(), part.Vertices.end());
}

std::vector<PlacedSolid> PlaceSolids(const Shape& root) {
    Placer placer;
    placer.Place(root, {});
    return std::move(placer.Solids);
}

}  // namespace rt
