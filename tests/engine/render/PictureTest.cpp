/*
 * Renders small scenes into a 64 by 64 picture and compares single pixels with expected colours,
 * once in RenderQuality::Best and once in Fast. A test spawns nodes from JSON, calls Draw, which
 * captures the scene into _picture, and then samples it in world units through At and Shows. A
 * sample therefore speaks of the latest Draw, and colours of an earlier picture have to be copied
 * out before the next one. The test of a filtered camera counts triangles instead, and the last
 * test also measures the driver's code in memory.
 */
#include <fstream>
#include <numeric>
#include <sstream>

#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/gl/DriverCode.h"
#include "engine/render/output/Offscreen.h"
#include "engine/render/view/DrawQueue.h"
#include "support/EngineTest.h"

namespace rt {

// Found by argument lookup, so outside the unnamed namespace.
void PrintTo(const RenderQuality& quality, std::ostream* out) {
    *out << quality.Samples << " samples, shadows at " << quality.ShadowMapSize << (quality.SoftShadows ? " soft" : " hard");
}

namespace {

constexpr int Side = 64;
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

/// Kibibytes of the driver's code that this process has resident.
int ResidentDriverCode() {
    // smaps gives each mapping a header line followed by fields such as "Rss: 12 kB", so inCode
    // carries what the header said down to the Rss line. If the file cannot be opened, the loop
    // does not run and the result is 0.
    std::ifstream maps("/proc/self/smaps");
    bool inCode = false;
    int kibibytes = 0;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (first == "Rss:" && inCode) kibibytes += std::stoi(second);
        // A header starts with an address range, which has a '-' in it; a field's first word ends
        // with ':'. Whatever is no header leaves inCode as it was.
        if (first.find('-') == std::string::npos || first.ends_with(':')) continue;
        std::string offset, device, inode, path;
        words >> offset >> device >> inode >> path;
        // Set anew at each header, so the counting stops at the next mapping that is not driver
        // code. Of a library's mappings only the executable one counts, not its data.
        inCode = second == "r-xp" && (path.ends_with("_dri.so") || path.find("/libLLVM") != std::string::npos);
    }
    return kibibytes;
}

/// Lets one frame in five through, as the rear-view mirror does.
class EveryFifthFrame : public CameraFilter {
public:
    // The count is tested before it is raised, so calls 0, 5 and 10 pass, the very first among
    // them.
    bool PassesFrame() override { return _frame++ % 5 == 0; }

private:
    int _frame = 0;
};

/// Draws with real OpenGL, in the quality of screenshots and in that of a machine without a GPU.
class PictureTest : public EngineTest, public testing::WithParamInterface<RenderQuality> {
protected:
    /// Looks along +z at the square from (-4, -4) to (4, 4).
    static Camera& AddCamera() {
        return *Spawn(R"({"Position": [0, 0, -10], "Camera": {"Orthographic": true, "OrthographicSize": 4}})").Get<Camera>();
    }

    void Draw(const DrawList& overlay = {}) { _picture = _offscreen.Capture(overlay, Side, Side); }
    /// As a window's frame, through the cameras' filters.
    int TrianglesOfAFrame() {
        _offscreen.Draw({}, Side, Side);
        return _offscreen.Stats().Triangles;
    }
    // Eight world units span 64 pixels and rows count from the top, so (2, 2) reads column 48, row
    // 16. x must stay below 4 and y above -4, as either limit would give 64, one past the last
    // index.
    Pixel At(float x, float y) const { return _picture.At(int((x + 4) / 8 * Side), int((4 - y) / 8 * Side)); }

    testing::AssertionResult Shows(float x, float y, Pixel expected) const {
        const Pixel seen = At(x, y);
        // The distance runs over all four channels together: 2 off in each makes 4 and passes, 3
        // off in each makes 6 and fails. The floats also keep the differences of unsigned bytes
        // from wrapping.
        if (glm::distance(Vec4(seen.R, seen.G, seen.B, seen.A), Vec4(expected.R, expected.G, expected.B, expected.A)) < 6)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << +seen.R << ' ' << +seen.G << ' ' << +seen.B << ' ' << +seen.A;
    }

    // Stretches the texture over the whole picture. Overlay positions grow upwards while the
    // texture's v grows downwards, hence 1 - y: the corner at (0, 0) takes the texture coordinate
    // (0, 1).
    static void Cover(DrawList& list, const std::shared_ptr<const Texture>& texture) {
        const auto corner = [](float x, float y) { return Vertex2D{Vec2(x, y) * float(Side), {x, 1 - y}}; };
        list.AddQuad(texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }

private:
    Offscreen _offscreen{GetParam()};
    Texture _picture{Side, Side};
};

/// Two squares side by side, facing the camera, each with a single normal.
struct Squares : Drawable {
    Mesh Shape;

    /// `smooth` adds a triangle of no size whose corners disagree, so that the light is no longer worked out at the corners.
    void Build(Vec3 normal, bool smooth) {
        const VertexFinish glossy{.Gloss = 255}, glowing{.Glow = 100, .Gloss = 128};
        for (const auto& [left, finish] : {std::pair(-4.f, glossy), std::pair(0.f, glowing)}) {
            const auto corner = [&](float x, float y) {
                Shape.Vertices.push_back({.Position = {left + x, y, 0}, .Normal = normal, .Tint = {200, 120, 60, 255}, .Finish = finish});
                return uint32_t(Shape.Vertices.size() - 1);
            };
            // The four calls may be evaluated in any order. Each returns the index of the vertex
            // it has just added, so the quad comes out the same even if the vertices are numbered
            // differently.
            Shape.AddQuad(corner(0, -4), corner(0, 4), corner(4, 4), corner(4, -4));
        }
        if (smooth)
            for (const Vec3 other : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, -1)}) {
                // The index is taken before the vertex is added, so that it names the one about to
                // come; the other way round it would point one past it.
                Shape.Indices.push_back(uint32_t(Shape.Vertices.size()));
                Shape.Vertices.push_back({.Normal = other});
            }
        Shape.Commit();
    }
    void Submit(DrawQueue& queue) override { queue.Add(*this, Shape, GetNode().LocalToWorld()); }
};

// Test names must be unique within a suite, so a third quality needs a name of its own here
// instead of falling to "Fast".
INSTANTIATE_TEST_SUITE_P(Qualities, PictureTest, testing::Values(RenderQuality::Best(), RenderQuality::Fast()),
                         [](const auto& info) { return info.index == 0 ? "Best" : "Fast"; });

TEST_P(PictureTest, EachRendererHasItsOwnColoursOverASharedMaterial) {
    AddCamera();
    Node& row = Spawn(R"({"Children": [{"Position": [-3, 0, 0], "Repeat": {"Count": 4, "Step": [2, 0, 0]},
        "MeshRenderer": {"Model": {"box": 1.5, "color": "#FF0000", "glow": 1, "accent": true, "repeat": {"count": 2, "step": [0, 0, 2]}}}}]})");
    const auto renderers = row.FindAllInChildren<MeshRenderer>();
    // The repeats stand at x = -3, -1, 1 and 3, in the order of the renderers. The first keeps its
    // properties, so a value that leaked through the shared material would show in its red.
    renderers[1]->Properties.SetColor("_Color", Color::Black);
    renderers[2]->Properties.SetFloat("_enemy", 1);
    renderers[3]->Properties.SetFloat("_opacity", 0.5f);
    // A negative scale turns the winding of the triangles round, and the box must be drawn all the
    // same.
    row.Child(0)->SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_TRUE(Shows(-3, 0, Red));
    EXPECT_TRUE(Shows(-1, 0, {0, 0, 0, 255}));
    EXPECT_TRUE(Shows(1, 0, {0x5C, 0x7C, 0xFA, 255}));
    // Colours are premultiplied: half of 255 is 128, in red and in alpha. The second box, 2 behind
    // the first, would raise red to about 192 if it were blended in too.
    EXPECT_TRUE(Shows(3, 0, {128, 0, 0, 128}));  // its second box does not shine through
    EXPECT_TRUE(Shows(0, 3, {}));
}

TEST_P(PictureTest, TheRenderQueueOrdersWhatIsSeeThroughBeforeDepthDoes) {
    AddCamera();
    Node& node = Spawn(R"({"Children": [
        {"MeshRenderer": {"Model": {"plane": 4, "axis": "z", "color": "#FF000080"}, "Material": {"Shading": "Unlit"}}},
        {"Position": [0, 0, 1], "LineRenderer": {"Points": [[-2, 0, 0], [2, 0, 0]], "Width": 2, "Colors": ["#0000FF80"],
                                                 "Material": {"Shading": "Unlit", "TwoSided": true}}}]})");
    Draw();
    // The plane is nearer, so it goes over the line: blue leaves 128, red at half strength adds
    // 128 and halves the blue to 64, and alpha becomes 128 + 64 = 192.
    EXPECT_TRUE(Shows(0, 0, {128, 0, 64, 192}));
    // A higher queue is drawn later whatever the depth, so the line now covers the plane from
    // behind and red and blue change places.
    node.Child(1)->Get<Drawable>()->SharedMaterial()->RenderQueue = 3100;
    Draw();
    EXPECT_TRUE(Shows(0, 0, {64, 0, 128, 192}));
}

TEST_P(PictureTest, TheSunCastsShadowsAndASkyPlaneFillsTheRest) {
    AddCamera();
    Node& node = Spawn(R"({"Children": [
        {"Rotation": [0, 45, 0], "Light": {"ShadowDistance": 15}},
        {"MeshRenderer": {"Material": {"Sky": {"Zenith": "#00FF00", "Horizon": "#00FF00"}}}},
        {"MeshRenderer": {"Model": [{"box": [8, 4, 0.2], "color": "#808080"}, {"sphere": 0.8, "at": [-1, 0, -3]}]}}]})");
    Draw();
    // The sun shines along (1, 0, 1), so the shadow of the sphere at x = -1, z = -3 meets the
    // wall's face at z = -0.1 near x = 1.9. The point at x = -3 stays lit and serves as the
    // measure.
    EXPECT_LT(At(2, 0).R, At(-3, 0).R - 10);
    // The wall reaches only from y = -2 to 2, so this point shows the sky.
    EXPECT_TRUE(Shows(0, 3, Green));
    node.Child(2)->Get<Drawable>()->CastShadows = false;
    Draw();
    EXPECT_TRUE(Shows(2, 0, At(-3, 0)));
}

TEST_P(PictureTest, AFacetedMeshIsLitAtItsCornersAsItWouldBeAtEachPixel) {
    AddCamera();
    Node& scene = Spawn(R"({"Children": [{"Rotation": [30, 40, 0], "Light": {"ShadowDistance": 15}},
        {"MeshRenderer": {"Model": {"sphere": 1.5, "at": [-1, 0, -3]}}}]})");
    // Close to halfway between the sun and the camera, where the highlight shows.
    const Vec3 toSun = scene.Child(0)->Rotation() * Vec3(0, 0, -1);
    // A normal halfway between the directions to the sun and to the camera mirrors the one into
    // the other. The small step in y moves it slightly off the peak of the highlight.
    const Vec3 normal = glm::normalize(glm::normalize(toSun + Vec3(0, 0, -1)) + Vec3(0, 0.05f, 0));
    // 16 columns by 15 rows, 240 points. The columns lie at odd quarters, so none falls on the
    // seam between the squares at x = 0.
    std::vector<Vec2> points;
    for (float y = -3.5f; y < 4; y += 0.5f)
        for (float x = -3.75f; x < 4; x += 0.5f) points.emplace_back(x, y);

    std::vector<Pixel> faceted;
    // The faceted pass must come first: its colours are copied out, while the smooth pass leaves
    // its picture in place for the comparison after the loop.
    for (const bool smooth : {false, true}) {
        Node& node = Node::Create("squares");
        Squares& squares = node.Add<Squares>();
        squares.Build(normal, smooth);
        // Makes sure that the two passes really take different ways through the lighting;
        // otherwise the comparison would prove nothing.
        EXPECT_EQ(squares.Shape.IsFaceted(), !smooth);
        Draw();
        node.Destroy();
        Frames(1);
        if (!smooth)
            for (const Vec2 point : points) faceted.push_back(At(point.x, point.y));
    }
    // Two evenly lit pictures would agree too easily, so the sampled reds have to lie more than 40
    // apart.
    EXPECT_GT(std::ranges::max(faceted, {}, &Pixel::R).R, std::ranges::min(faceted, {}, &Pixel::R).R + 40) << "no shadow";
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(Shows(points[i].x, points[i].y, faceted[i])) << points[i].x << ' ' << points[i].y;
}

TEST_P(PictureTest, ACamerasTextureShowsUprightInTheOverlayWithOnlyItsLayers) {
    Camera& camera = AddCamera();
    camera.TargetTexture = std::make_shared<RenderTexture>(Side, Side);
    // The second object stays in the default layer, so its place at (-2, 2) must remain empty.
    camera.CullingMask = LayerMask::Of({18});
    Spawn(R"({"Layer": 18, "Position": [2, 2, 0], "MeshRenderer": {"Model": {"plane": 2, "axis": "z", "color": "#FF0000", "glow": 1}}})");
    Spawn(R"({"Position": [-2, 2, 0], "MeshRenderer": {"Model": {"box": 2}}})");
    DrawList overlay;
    Cover(overlay, camera.TargetTexture);
    Draw(overlay);
    EXPECT_TRUE(Shows(2, 2, Red));
    // Were the texture upside down, the red square would appear here.
    EXPECT_TRUE(Shows(2, -2, {}));
    EXPECT_TRUE(Shows(-2, 2, {}));
}

TEST_P(PictureTest, AFilteredCameraSharesEachPictureOutOverTheFramesItHoldsBack) {
    Camera& camera = AddCamera();
    camera.TargetTexture = std::make_shared<RenderTexture>(Side, Side);
    camera.GetNode().Add<EveryFifthFrame>();
    Spawn(R"({"Light": {}, "Rotation": [50, 30, 0]})");
    for (int i = 0; i < 12; ++i)  // of different heights, so that each is a mesh of its own
        Spawn(R"({"Position": [)" + std::to_string(i * 0.6f - 3.3f) + R"(, 0, 0], "MeshRenderer": {"Model": {"box": [0.4, )" +
              std::to_string(1 + i * 0.25f) + R"(, 0.4]}}})");

    const int whole = TrianglesOfAFrame();  // the first picture cannot wait
    ASSERT_GT(whole, 0);
    // The filter holds these four frames back. It lets frames 5 and 10 through, where the two
    // cycles below begin.
    for (int frame = 1; frame < 5; ++frame) EXPECT_EQ(TrianglesOfAFrame(), 0) << "frame " << frame;
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::vector<int> frames;
        for (int frame = 0; frame < 5; ++frame) frames.push_back(TrianglesOfAFrame());
        // No frame may carry two thirds of the work, and the sum shows that no mesh is left out or
        // drawn twice.
        EXPECT_LT(std::ranges::max(frames), whole * 2 / 3) << "cycle " << cycle;
        EXPECT_EQ(std::accumulate(frames.begin(), frames.end(), 0), whole) << "cycle " << cycle;
    }
}

TEST_P(PictureTest, TheOverlayIsClippedAndFollowsChangesToItsTexture) {
    const auto texture = std::make_shared<Texture>(Side, Side);
    texture->Write({0, 0, Side, Side}, std::vector(Side * Side, Blue));
    DrawList overlay;
    // Positions count from the bottom here, so this keeps the upper half. It is set before Cover
    // adds the quad it is to clip.
    overlay.SetClip(PixelRect{0, Side / 2, Side, Side / 2});
    Cover(overlay, texture);
    Draw(overlay);
    // Texture rows count from the top: the patch takes columns 40 to 55 and rows 8 to 23, around
    // the pixel (48, 16) that At(2, 2) reads. The overlay list is not rebuilt, so the change has
    // to come through the texture.
    texture->Write({40, 8, 16, 16}, std::vector(16 * 16, Green));
    Draw(overlay);
    EXPECT_TRUE(Shows(-2, 2, Blue));
    EXPECT_TRUE(Shows(2, 2, Green));
    EXPECT_TRUE(Shows(0, -2, {}));
}

TEST_P(PictureTest, ATrailShowsTheWayAndThenFades) {
    AddCamera();
    Node& node = Spawn(R"({"Position": [-3, 0, 0], "TrailRenderer": {"Width": 1, "Lifetime": 1, "Colors": ["#0000FF"]}})");
    // Lets the trail record its start at x = -3 before the jump; the ribbon to x = 3 then passes
    // over the middle.
    Frames(1);
    node.SetPosition({3, 0, 0});
    Frames(1);
    Draw();
    EXPECT_TRUE(Shows(0, 0, Blue));
    Seconds(1.1f);
    Draw();
    EXPECT_TRUE(Shows(0, 0, {}));
}

TEST_P(PictureTest, TheDriversCodeGoesFromMemoryAndComesBackWhenNeeded) {
    AddCamera();
    Node& box = Spawn(R"({"MeshRenderer": {"Model": {"box": 3, "color": "#FF0000", "glow": 1}}})");
    Draw();
    // Measured after a Draw, so that the code in use is resident. If no mapping matched, this
    // would be 0 and the check below would fail, as 0 is not less than 0.
    const int before = ResidentDriverCode();
    gl::ReleaseDriverCode();
    EXPECT_LT(ResidentDriverCode(), before / 4) << "of " << before << " KiB";

    // Another material, which the driver's compiler has to make a new program for.
    Spawn(R"({"Position": [0, 0, -1], "MeshRenderer": {"Model": {"plane": 1, "axis": "z", "color": "#0000FF80"},
                                                      "Material": {"Shading": "Unlit", "TwoSided": true}}})");
    // The box now covers x = 0.5 to 3.5, which leaves the middle to the half transparent plane,
    // whose blue comes to about 128.
    box.SetPosition({2, 0, 0});
    Draw();
    EXPECT_TRUE(Shows(-3, 0, {}));
    EXPECT_TRUE(Shows(3, 0, Red));
    EXPECT_GT(At(0, 0).B, 100);
}

}  // namespace
}  // namespace rt
