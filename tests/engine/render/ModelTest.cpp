/*
 * Bakes models from short JSON descriptions into triangle meshes and measures the result: volume,
 * bounds, normals, edges and colours. Load mounts the text as an asset and reads it back, and Bake
 * takes the first piece from there to a mesh. The geometry is compared with formulas rather than
 * stored meshes, so a change in how a solid is divided passes as long as its shape holds. The last
 * test feeds in faulty text and looks for the message in the log.
 */
#include <map>
#include <numbers>

#include "engine/render/model/Model.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

class ModelTest : public EngineTest {
protected:
    // The text takes the same path each time, replacing what was there before. The result is empty
    // when the text is faulty.
    static std::shared_ptr<Model> Load(const std::string& json) {
        Assets::Mount("Assets/Test.model", json);
        return Assets::Load<Model>("Assets/Test.model");
    }

    // Uses the result of Load unasked, so it is for valid text only. The tolerance is fine enough
    // for facets to hardly matter in the measurements.
    static Mesh Bake(const std::string& json, float morph = 0) { return Load(json)->Pieces().front().Bake(0.001f, morph); }

    /// Right only for a closed surface that is wound outwards throughout; the far origin makes any hole count.
    static float Volume(const Mesh& mesh) {
        float volume = 0;
        // Each triangle forms a tetrahedron with the origin, whose signed volume is a triple
        // product / 6. Faces turned away from the origin add and those turned towards it subtract,
        // which leaves the inside. A solid wound inwards comes out negative.
        for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.Vertices[mesh.Indices[i + k]].Position + Vec3(7, 11, 13); };
            volume += glm::dot(corner(0), glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 6;
        }
        return volume;
    }
};

TEST_F(ModelTest, EverySolidIsClosedFacesOutwardsAndHasItsSize) {
    const struct {
        const char* Json;
        // Worked from the usual formulas. The tapered box narrows from 2 to 1 along x, so its mean
        // section is 1.5 * 2 and its volume 3 * 3 = 9. The L-shaped outline covers 3 + 1 = 4,
        // times a depth of 1.5 gives 6. The four-sided lathe has its corners on the axes, a square
        // of area 2, times 2 high gives 4. The sphere with a negative scale must still come out
        // positive, so its winding has to be turned back.
        float Volume;
        // Extent along x, y and z. An extrusion runs its depth along x, with its outline's first
        // number along z and the second along y. The mirrored box spans -2.5 to 2.5, and its three
        // rows span 5 in z. A tube of length 2 and radius 1 measures 4, as its ends are rounded.
        Vec3 Size;
    } cases[] = {
        {R"({"box": [1, 2, 3], "round": 0})", 6, {1, 2, 3}},
        {R"({"box": [2, 2, 2], "round": 0.2})", 7.8f, {2, 2, 2}},
        {R"({"box": [2, 3, 2], "round": 0, "taper": [0.5, 1]})", 9, {2, 3, 2}},
        {R"({"cylinder": [1, 3], "axis": "x"})", 3 * Pi, {3, 2, 2}},
        {R"({"cylinder": [1, 1], "hole": 0.5, "axis": "z"})", 0.75f * Pi, {2, 2, 1}},
        {R"({"cone": [1, 3], "round": 0})", Pi, {2, 3, 2}},
        {R"({"sphere": 1, "scale": [1, -2, 1]})", 8 * Pi / 3, {2, 4, 2}},
        {R"({"sphere": 1, "scale": [1, 0.1, 2]})", 0.8f * Pi / 3, {2, 0.2f, 4}},
        {R"({"capsule": [1, 4]})", 2 * Pi + 4 * Pi / 3, {2, 4, 2}},
        {R"({"torus": [2, 0.5], "arc": 180, "axis": "z"})", Pi * Pi / 2 * 0.975f, {5, 2.5f, 1}},
        {R"({"lathe": [[1, 2], [1, 0]], "flat": true, "sides": 4, "round": 0})", 4, {2, 2, 2}},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [3, 1], [3, 0]], "depth": 1.5})", 6, {1.5f, 2, 3}},
        {R"({"tube": [[0, 0, 0], [0, -2, 0]], "radius": 1})", 2 * Pi + 4 * Pi / 3, {2, 4, 2}},
        {R"({"box": 1, "round": 0, "at": [2, 0, 0], "mirror": "x", "repeat": {"count": 3, "step": [0, 0, 2]}})", 6, {5, 1, 5}},
        {R"({"box": 1, "round": 0, "at": [0, 2, 0], "radial": {"count": 4, "axis": "x"}})", 4, {1, 5, 5}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Json);
        const Mesh mesh = Bake(expected.Json);
        EXPECT_NEAR(Volume(mesh), expected.Volume, expected.Volume * 0.02f);
        EXPECT_LT(glm::distance(mesh.LocalBounds().Size(), expected.Size), 0.03f);

        // The model's own bounds must hold the whole mesh. If they do, adding the mesh's bounds
        // does not make them grow.
        const Bounds culled = Load(expected.Json)->LocalBounds();
        Bounds both = culled;
        both.Encapsulate(mesh.LocalBounds());
        EXPECT_LT(glm::distance(both.Size(), culled.Size()), 1e-4f);
    }
}

TEST_F(ModelTest, ASquashedSphereSpendsFewerFacetsButStaysWithinTolerance) {
    constexpr float Tolerance = 0.02f;
    const auto bake = [](const std::string& json) { return Load(json)->Pieces().front().Bake(Tolerance, 0); };
    // Has the largest radius found among the squashed ones, so it is what they would cost if that
    // radius alone set the number of facets.
    const Mesh round = bake(R"({"sphere": 2})");
    for (const Vec3 radii : {Vec3(2, 0.2f, 2), Vec3(2, 0.5f, 1), Vec3(0.6f, 0.2f, 2)}) {
        SCOPED_TRACE(testing::Message() << radii.x << " " << radii.y << " " << radii.z);
        const Mesh flat = bake(R"({"sphere": 1, "scale": [)" + std::to_string(radii.x) + ", " + std::to_string(radii.y) + ", " +
                               std::to_string(radii.z) + "]}");
        EXPECT_LT(flat.Indices.size(), round.Indices.size() * 3 / 4);
        // The middle of each facet, which strays furthest, measured to the surface to first order.
        float worst = 0;
        for (size_t i = 0; i < flat.Indices.size(); i += 3) {
            Vec3 middle{0};
            for (size_t k = 0; k < 3; ++k) middle += flat.Vertices[flat.Indices[i + k]].Position / 3.f;
            // Dividing by the radii turns the ellipsoid into a unit sphere, where 1 - dot tells
            // how far inside the point lies.
            const Vec3 scaled = middle / radii;
            // The value divided by the length of its gradient gives a distance. On a sphere of
            // radius 2, a point at 1.98 has 1 - 0.9801 = 0.0199 over 0.99, about 0.02.
            worst = std::max(worst, (1 - glm::dot(scaled, scaled)) / glm::length(2.f * scaled / radii));
        }
        EXPECT_LT(worst, 2 * Tolerance);
    }
}

TEST_F(ModelTest, AnExtrusionLeavesOutTheFacesItIsToldTo) {
    // The edge goes 3 along z and 1 down in y, so its outward normal is (y 3, z 1) divided by the
    // root of 10.
    constexpr Vec3 Slope{0, 0.9487f, 0.3162f};  // of the edge from the second corner to the third
    const struct {
        const char* Options;
        // Low and High are the ends facing -x and +x. OnlySlope asks that the one wall left be the
        // one chosen by number.
        bool Low, High, Walls, OnlySlope;
    } cases[] = {
        {"", true, true, true, false},
        {R"(, "ends": "high")", false, true, true, false},
        {R"(, "ends": "low", "walls": false)", true, false, false, false},
        {R"(, "ends": "none", "walls": [1])", false, false, true, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Options);
        // Given clockwise, so the edges are numbered before the outline is turned round.
        const Mesh mesh =
            Bake(std::string(R"({"extrude": [[0, 0], [0, 2], [3, 1], [3, 0]], "depth": 2, "round": 0)") + expected.Options + "}");
        // onlySlope starts true and falls at the first wall normal that differs, so it stays true
        // when there are no walls.
        bool low = false, high = false, walls = false, onlySlope = true;
        for (const uint32_t index : mesh.Indices) {
            const Vec3 normal = mesh.Vertices[index].Normal;
            low |= normal.x < -0.99f;
            high |= normal.x > 0.99f;
            // Vertices of the ends are done with here; what remains faces sideways and belongs to
            // a wall.
            if (std::abs(normal.x) > 0.01f) continue;
            walls = true;
            onlySlope &= glm::distance(normal, Slope) < 1e-3f;
        }
        EXPECT_EQ(low, expected.Low);
        EXPECT_EQ(high, expected.High);
        EXPECT_EQ(walls, expected.Walls);
        // Demanded only in the case that asks for it, since with all the walls present other
        // normals are right.
        EXPECT_TRUE(onlySlope || !expected.OnlySlope);
    }
}

/// Gentle and sharp bends, a right angle and a turn back on itself: each is one closed skin no further than its radius from the path.
TEST_F(ModelTest, ATubeIsOneClosedSkinAroundItsPath) {
    // Neighbouring points must differ, because the distance below divides by the squared length of
    // each segment.
    const std::vector<std::vector<Vec3>> paths{
        {{0.38f, 0, -0.1f}, {0.26f, 0.26f, -0.07f}, {0, 0.35f, -0.04f}, {-0.23f, 0.23f, 0}, {-0.31f, 0, 0.04f}},
        {{0, 0, 0}, {0, 1, 0}, {0.34f, 1.94f, 0}},
        {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}},
        {{0, 0, 0}, {0, 0, 1}, {0, 0, 0.5f}},
    };
    constexpr float Radius = 0.05f;
    for (const auto& path : paths) {
        // The third point is different in each path, so it is enough to name the failing one.
        SCOPED_TRACE(testing::Message() << path[2].x << " " << path[2].y << " " << path[2].z);
        // Built straight from a shape, without going through JSON.
        const Mesh mesh = Model(std::make_shared<Shape>(Shape{.Body = solid::Tube{path, Radius}})).Pieces().front().Bake(0.002f, 0);
        ASSERT_FALSE(mesh.Indices.empty());

        // Every edge is met as often one way as the other, so there is no hole. Where the skin folds inside a sharp bend, its
        // triangles are wound to face out like their normals, and an edge there is met twice the same way instead.
        const auto key = [](Vec3 at) { return IVec3(glm::round(at * 1e4f)); };
        // Keyed by tuples because a map needs an ordering for its keys.
        std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> edges;
        for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
            for (size_t k = 0; k < 3; ++k) {
                const IVec3 from = key(mesh.Vertices[mesh.Indices[i + k]].Position);
                const IVec3 to = key(mesh.Vertices[mesh.Indices[i + (k + 1) % 3]].Position);
                // One use adds 1 to its own direction and takes 1 from the reverse. Neighbours
                // that run along an edge in opposite ways cancel to 0, two that run the same way
                // give 2 and -2, and an edge with a single triangle is left at 1 and -1.
                ++edges[{{from.x, from.y, from.z}, {to.x, to.y, to.z}}];
                --edges[{{to.x, to.y, to.z}, {from.x, from.y, from.z}}];
            }
        }
        // Odd is what betrays a hole; the remainder of a negative odd count is -1, which also
        // fails.
        EXPECT_TRUE(std::ranges::all_of(edges, [](const auto& edge) { return edge.second % 2 == 0; }));

        for (const Vertex& vertex : mesh.Vertices) {
            Vec3 nearest = path.front();
            for (size_t i = 1; i < path.size(); ++i) {
                const Vec3 along = path[i] - path[i - 1];
                // The share of the way along the segment, held within 0 and 1 so that points past
                // an end are measured to that end.
                const float t = std::clamp(glm::dot(vertex.Position - path[i - 1], along) / glm::dot(along, along), 0.f, 1.f);
                const Vec3 point = path[i - 1] + along * t;
                if (glm::distance(vertex.Position, point) < glm::distance(vertex.Position, nearest)) nearest = point;
            }
            // Inside a sharp bend, and where the path turns back on itself, the skin passes within the tube, where no one sees it.
            const float distance = glm::distance(vertex.Position, nearest);
            EXPECT_LT(distance, Radius * 1.05f);
            // Only vertices on the outer skin are asked about their normal, which must point away
            // from the path to within about 26 degrees.
            if (distance > Radius * 0.95f) {
                EXPECT_GT(glm::dot(vertex.Normal, vertex.Position - nearest), 0.9f * distance);
            }
        }
    }
}

TEST_F(ModelTest, AnIncludedModelInheritsThePlaceAndColourOfItsGroupAndMorphs) {
    Assets::Mount("Assets/Part.model", R"([{"box": 1, "round": 0, "morph": {"at": [0, -2, 0], "color": "#000000"}}])");
    const std::string json = R"({"model": "Assets/Part.model", "at": [0, 5, 0], "color": "#C80000"})";
    // The morph moves the box by -2 and turns it black. Halfway that is 5 - 1 = 4 in height, and a
    // red of 200 (C8) falls to 100. At 0 the box shows the place and colour of its group
    // unchanged.
    for (const auto& [morph, height, red] : {std::tuple(0.f, 5.f, 200), std::tuple(0.5f, 4.f, 100)}) {
        const Mesh mesh = Bake(json, morph);
        EXPECT_FLOAT_EQ(mesh.LocalBounds().Center().y, height);
        EXPECT_EQ(mesh.Vertices.front().Tint.R, red);
    }
}

TEST_F(ModelTest, FaultsAreReportedWithTheirPlace) {
    // Each text is paired with a part of its message, often with the path to the faulty field.
    // Copies are multiplied before they are held against the limit: 100 * 101 = 10100, and 5001 *
    // 2 = 10002 for the mirrored ring. The model that contains itself relies on the path that Load
    // mounts to. A repeated point counts once, so the outline with three entries has only two.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"box": 1}, {"shapes": [{"box": 1, "colour": "red"}]}])", "[1].shapes[0].colour: there is no such field"},
        {R"([{"sphere": 0}])", "[0].sphere: it must be above 0"},
        {R"([{"at": [1, 2, 3]}])", "names no shape"},
        {R"({"extrude": [[0, 0], [0, 0], [1, 1]]})", "at least 3 different points"},
        {R"({"lathe": []})", "at least 2 different points"},
        {R"({"box": 1, "repeat": {"count": 0}})", "repeat.count"},
        {R"({"box": 1, "repeat": [{"count": 100}, {"count": 101}]})", "repeat: its copies come to more than 10000"},
        {R"({"box": 1, "radial": {"count": 5001}, "mirror": "x"})", "copies come to more than"},
        {R"({"box": 1, "mirror": "xx"})", "mirror: it names an axis twice"},
        {R"({"model": "Assets/Test.model"})", "contains itself"},
        {R"({"extrude": [[0, 0], [0, 1], [1, 0]], "ends": "front"})", "ends: it must be"},
        {R"({"extrude": [[0, 0], [0, 1], [1, 0]], "walls": [3]})", "walls: edges are numbered from 0 to 2"},
    };
    for (const auto& [json, message] : cases) {
        // A fault must give no model at all, not one that lacks the faulty part.
        EXPECT_FALSE(Load(json)) << json;
        EXPECT_TRUE(Logged(message)) << json;
    }
}

}  // namespace
}  // namespace rt
