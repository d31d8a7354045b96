#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/model/Model.h"
#include "engine/render/model/Outline.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

// The limit on copies holds for a single count and again for the product of mirrors, rows and
// ring.
constexpr int MostCopies = 10000, MostStatedSides = 256;

std::shared_ptr<const Shape> ReadShape(const Json& json, Fields::Context& context, const std::string& place);

/// Reads the keys of one object of a model.
class ShapeReader {
public:
    // Keeps references, the place string included, so what is passed in must outlive the reader.
    ShapeReader(Fields& fields, Fields::Context& context, const std::string& place) : _fields(fields), _context(context), _place(place) {}

    // The order matters: the body may set a default axis that "axis" then overrides, and the
    // resting pose must be complete before the morph copies it.
    Shape Read() {
        Shape shape;
        ReadBody(shape);
        ReadAxis("axis", shape.Along);
        _fields("sides", shape.Sides);
        // 0 passes too, besides 3 to 256.
        Require(shape.Sides == 0 || (shape.Sides >= 3 && shape.Sides <= MostStatedSides), "sides",
                fmt::format("it must be from 3 to {}", MostStatedSides));
        ReadPose(shape.Rest);
        // The morph starts as a copy of the resting pose, so it need name only what differs.
        Nested("morph", [&](ShapeReader morph) { morph.ReadPose(shape.Morph.emplace(shape.Rest)); });
        ReadFinish(shape.Look);
        ReadCopies(shape);
        return shape;
    }

private:
    // The value passed in is the default for a missing key.
    template <class T>
    T Take(std::string_view key, T value = {}) {
        _fields(key, value);
        return value;
    }

    /// One or more lengths.
    template <class T>
    T Size(std::string_view key, T value = T(1)) {
        _fields(key, value);
        // Holds for a vector only if each component is positive. The default of 1 passes, so a
        // missing key raises no complaint here, and a bad value is noted but still returned.
        Require(glm::sign(value) == T(1), key, "it must be above 0");
        return value;
    }

    /// Without repeated points, which have no direction.
    template <class T>
    std::vector<T> Points(std::string_view key, size_t least) {
        auto points = Take<std::vector<T>>(key);
        // Only neighbours are compared: A A B A becomes A B A.
        points.erase(std::unique(points.begin(), points.end()), points.end());
        Require(points.size() >= least, key, fmt::format("it needs at least {} different points", least));
        // Padding lets callers use front() and back() although the list was too short; the problem
        // just noted keeps the result from becoming a model.
        if (points.size() < least) points.resize(least, T(0));
        return points;
    }

    // Notes the problem and returns, so a caller that indexes or divides by the value needs its
    // own guard.
    void Require(bool holds, std::string_view key, std::string_view otherwise) {
        if (!holds) _fields.Problem(key, otherwise);
    }

    /// Visits the object under a key, or each of a list of them.
    void Nested(std::string_view key, const auto& visit) {
        // A lone object is visited as a list of one. Under the prefix "shapes[2]." the key "morph"
        // gives the place "shapes[2].morph.", and items of a list share it.
        const Json* json = _fields.Raw(key);
        if (!json) return;
        const std::string place = fmt::format("{}{}.", _place, key);
        for (const Json& item : json->is_array() ? *json : Json::array({*json}))
            Fields::ReadObject(item, _context, place, [&](Fields& fields) { visit(ShapeReader(fields, _context, place)); });
    }

    // The first key found in this chain decides: an object with both "box" and "sphere" is read as
    // a box.
    void ReadBody(Shape& shape) {
        if (_fields.Has("box")) {
            shape.Body = solid::Box{Size<Vec3>("box"), Take("taper", Vec2(1))};
        } else if (_fields.Has("cylinder")) {
            const Vec2 size = Size<Vec2>("cylinder");
            // Without "top" both ends get the same radius, which makes a straight cylinder.
            shape.Body = Frustum(size, Take("top", size.x), Take("hole", 0.f));
        } else if (_fields.Has("cone")) {
            shape.Body = Frustum(Size<Vec2>("cone"), 0, 0);
        } else if (_fields.Has("sphere")) {
            const float radius = Size<float>("sphere");
            // A capsule's length includes its round ends, so a sphere of radius 3 is a capsule of
            // length 6 with no straight part.
            shape.Body = solid::Capsule{radius, 2 * radius};
        } else if (_fields.Has("capsule")) {
            const Vec2 size = Size<Vec2>("capsule");
            shape.Body = solid::Capsule{size.x, size.y};
        } else if (_fields.Has("torus")) {
            const Vec2 size = Size<Vec2>("torus");
            // More than a full turn is cut back to one: 400 becomes 360.
            shape.Body = solid::Torus{size.x, size.y, std::min(Size("arc", 360.f), 360.f)};
        } else if (_fields.Has("lathe")) {
            shape.Body = Turned(Points<Vec2>("lathe", 2));
        } else if (_fields.Has("extrude")) {
            auto corners = Points<Vec2>("extrude", 3);
            // A closing point that repeats the first is dropped here, since the check for repeats
            // does not compare the list's two ends. It must go before the walls are counted, or
            // there would be an edge of no length.
            if (corners.front() == corners.back()) corners.pop_back();
            solid::Extrusion extrusion{{}, Size<float>("depth"), Walls(corners.size())};
            if (outline::SignedArea(corners) < 0) {
                // Edge i, from corner i to i + 1, is edge n - 2 - i of the reversed outline.
                std::ranges::reverse(corners);
                // With four walls 0 1 2 3, reversing gives 3 2 1 0 and rotating by one gives 2 1 0
                // 3, which matches the reversed corners. An empty list has no second element to
                // rotate to, hence the check.
                std::reverse(extrusion.Walls.begin(), extrusion.Walls.end());
                if (!extrusion.Walls.empty()) std::rotate(extrusion.Walls.begin(), extrusion.Walls.begin() + 1, extrusion.Walls.end());
            }
            extrusion.Outline = std::move(corners);
            const auto ends = Take<std::string>("ends", "both");
            Require(ends == "both" || ends == "low" || ends == "high" || ends == "none", "ends",
                    "it must be \"both\", \"low\", \"high\" or \"none\"");
            extrusion.LowEnd = ends == "both" || ends == "low";
            extrusion.HighEnd = ends == "both" || ends == "high";
            shape.Body = std::move(extrusion);
            // Just the default for an extrusion; Read looks at "axis" afterwards.
            shape.Along = ShapeAxis::X;
        } else if (_fields.Has("tube")) {
            shape.Body = solid::Tube{Points<Vec3>("tube", 2), Size("radius", solid::Tube().Radius)};
        } else if (_fields.Has("plane")) {
            shape.Body = solid::Plane{Size<Vec2>("plane")};
        } else if (const Json* members = _fields.Raw("shapes")) {
            // The whole list becomes one member, which holds the listed shapes as its own members.
            shape.Members = {ReadShape(*members, _context, _place + "shapes")};
        } else if (_fields.Has("model")) {
            // Shares the other model's tree instead of copying it.
            if (const auto model = Take<std::shared_ptr<Model>>("model")) shape.Members = {model->Root()};
        } else {
            _fields.Problem("", "it names no shape, such as \"box\" or \"shapes\"");
        }
    }

    /// True, false, or the edges that have walls, from 0 for the one from the first corner to the second.
    std::vector<bool> Walls(size_t edges) {
        // An empty result means walls on every edge, as when the key is missing or true. False
        // gives a full list of false, and a list of numbers switches on those it names.
        const Json* json = _fields.Raw("walls");
        if (!json || (json->is_boolean() && json->get<bool>())) return {};
        std::vector<bool> walls(edges, false);
        if (json->is_boolean()) return walls;
        for (const int edge : Take<std::vector<int>>("walls")) {
            Require(edge >= 0 && size_t(edge) < edges, "walls", fmt::format("edges are numbered from 0 to {}", edges - 1));
            // Checked again because Require does not stop a bad number from reaching the index.
            if (edge >= 0 && size_t(edge) < edges) walls[size_t(edge)] = true;
        }
        return walls;
    }

    static std::vector<Vec2> CounterClockwise(std::vector<Vec2> corners) {
        if (outline::SignedArea(corners) < 0) std::ranges::reverse(corners);
        return corners;
    }

    /// Closes the profile's ends on the axis.
    static solid::Lathe Turned(std::vector<Vec2> profile) {
        // An end off the axis gets a lid: (2, -1), (2, 1) becomes (0, -1), (2, -1), (2, 1), (0,
        // 1). An end already at x = 0 is left alone. The profile must not be empty.
        if (profile.front().x > 0) profile.insert(profile.begin(), Vec2(0, profile.front().y));
        if (profile.back().x > 0) profile.push_back({0, profile.back().y});
        return {CounterClockwise(std::move(profile))};
    }

    static solid::Lathe Frustum(Vec2 size, float top, float hole) {
        const float half = size.y / 2;
        // With a hole the profile is a loop that stays off the axis, so it must not go through
        // Turned, which would close it with lids.
        if (hole > 0) return {{{hole, -half}, {size.x, -half}, {top, half}, {hole, half}}, true};
        return Turned({{size.x, -half}, {top, half}});
    }

    std::vector<ShapeAxis> Axes(std::string_view key) {
        std::vector<ShapeAxis> axes;
        for (char letter : Take<std::string>(key)) {
            // The cast needs the axes to be numbered 0, 1, 2 in the order x, y, z. Other letters
            // are reported and skipped.
            if (letter >= 'x' && letter <= 'z')
                axes.push_back(ShapeAxis(letter - 'x'));
            else
                _fields.Problem(key, "axes are called x, y and z");
        }
        return axes;
    }

    void ReadAxis(std::string_view key, ShapeAxis& axis) {
        // Takes the first letter; with no valid one the axis stays as it was, which is how an
        // extrusion keeps its own.
        if (const auto axes = Axes(key); !axes.empty()) axis = axes.front();
    }

    void ReadPose(Shape::Pose& pose) {
        _fields("at", pose.At);
        _fields("rotate", pose.Rotate);
        _fields("scale", pose.Scale);
        _fields("rough", pose.Rough);
        // One colour is wrapped in a list, so that both forms fill the same field.
        if (const Json* color = _fields.Raw("color"))
            _fields.Read(color->is_array() ? *color : Json::array({*color}), "color", pose.Colors);
    }

    /// A number, for which `true` and `false` may stand.
    void ReadAmount(std::string_view key, std::optional<float>& amount) {
        // False sets 0, which differs from leaving the key out: then the amount is not set here.
        if (const Json* json = _fields.Raw(key); json && json->is_boolean())
            amount = json->get<bool>() ? 1 : 0;
        else
            _fields(key, amount);
    }

    void ReadFinish(Shape::Finish& finish) {
        ReadAmount("accent", finish.Accent);
        ReadAmount("trim", finish.Trim);
        ReadAmount("glow", finish.Glow);
        ReadAmount("gloss", finish.Gloss);
        _fields("fade", finish.Fade);
        _fields("round", finish.Round);
        _fields("flat", finish.Flat);
    }

    int Count() {
        // The default of 0 is out of range, so leaving "count" out is reported.
        const int count = Take("count", 0);
        Require(count >= 1 && count <= MostCopies, "count", fmt::format("it must be from 1 to {}", MostCopies));
        return count;
    }

    void ReadCopies(Shape& shape) {
        shape.Mirror = Axes("mirror");
        auto mirrored = shape.Mirror;
        // Sorting a copy brings repeats together, "xzx" to x x z, while the shape keeps the order
        // given.
        std::ranges::sort(mirrored);
        Require(std::ranges::adjacent_find(mirrored) == mirrored.end(), "mirror", "it names an axis twice");
        Nested("repeat", [&](ShapeReader row) { shape.Repeat.push_back({row.Count(), row.Take("step", Vec3(0))}); });
        Nested("radial", [&](ShapeReader ring) {
            shape.Radial.Count = ring.Count();
            ring.ReadAxis("axis", shape.Radial.About);
            ring._fields("arc", shape.Radial.Arc);
        });
        std::int64_t copies = shape.Radial.Count;
        // Capping after each factor keeps the product from overflowing, and one above the limit is
        // enough to fail the check. Mirroring in "xz" with a row of 50 multiplies the ring's count
        // by 2 * 2 * 50 = 200.
        const auto times = [&](int count) { copies = std::min<std::int64_t>(copies * count, MostCopies + 1); };
        for (size_t axis = 0; axis < shape.Mirror.size(); ++axis) times(2);
        for (const Shape::Row& row : shape.Repeat) times(row.Count);
        Require(copies <= MostCopies, "repeat", fmt::format("its copies come to more than {}", MostCopies));
        Nested("jitter", [&](ShapeReader jitter) {
            shape.Jitter = {jitter.Take("at", Vec3(0)), jitter.Take("rotate", Vec3(0)), jitter.Take("scale", 0.f), jitter.Take("seed", 0)};
        });
    }

    Fields& _fields;
    Fields::Context& _context;
    const std::string& _place;
};

std::shared_ptr<const Shape> ReadShape(const Json& json, Fields::Context& context, const std::string& place) {
    auto shape = std::make_shared<Shape>();
    if (json.is_array()) {
        // The member count before the push is the item's index, so the third shape under "shapes"
        // is reported as "shapes[2]".
        for (const Json& member : json)
            shape->Members.push_back(ReadShape(member, context, fmt::format("{}[{}]", place, shape->Members.size())));
    } else {
        // The outermost object has an empty place, and its keys get no leading dot.
        const std::string prefix = place.empty() ? "" : place + '.';
        Fields::ReadObject(json, context, prefix, [&](Fields& fields) { *shape = ShapeReader(fields, context, prefix).Read(); });
    }
    return shape;
}

}  // namespace

std::shared_ptr<Model> Model::FromJson(const Json& json, const std::string& path) {
    Fields::Context context{.Source = path};
    auto root = ReadShape(json, context, "");
    if (!context.Problems.empty()) throw AssetError(path, fmt::format("{}", fmt::join(context.Problems, "; ")));
    return std::make_shared<Model>(std::move(root));
}

}  // namespace rt
