/*
 * Checks the decisions made before anything is drawn: how a camera converts between world and
 * screen, what a DrawQueue keeps and how it groups it, whether a shadow's path is seen, and how a
 * window is letterboxed. The queue tests spawn nodes, build a View by hand, call Gather and then
 * count Instances and Batches. The results hang on the positions in the JSON and on the near and
 * far ends of each View, so these have to be changed together.
 */
#include "engine/core/runtime/Screen.h"
#include "engine/render/components/Camera.h"
#include "engine/render/output/Window.h"
#include "engine/render/view/DrawQueue.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using ViewTest = EngineTest;

TEST_F(ViewTest, ACameraOnThePlusXSideSeesPlusZToItsRight) {
    Camera& camera = *Spawn(R"({"Position": [10, 0, 0], "Rotation": [0, -90, 0],
                                "Camera": {"FieldOfView": 90, "OrthographicSize": 4, "TargetTexture": [100, 200]}})")
                          .Get<Camera>();
    const Vec3 point{0, 2, 1};
    // The camera looks along -x, so the point lies 10 ahead, 1 to the right and 2 up. At 90
    // degrees half the height, 100 pixels, spans 10 units: (50 + 10, 100 + 20). In the
    // orthographic case it spans 4, or 25 pixels a unit: (50 + 25, 100 + 50). z is the distance
    // ahead.
    for (const auto& [orthographic, screen] : {std::pair(false, Vec3(60, 120, 10)), std::pair(true, Vec3(75, 150, 10))}) {
        camera.Orthographic = orthographic;
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint(point), screen), 1e-3f);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-4f);
        const Ray ray = camera.ScreenPointToRay(screen);
        // Going along the ray by the distance to the point arrives there only if Direction has
        // length 1.
        EXPECT_LT(glm::distance(ray.Origin + ray.Direction * glm::distance(ray.Origin, point), point), 1e-3f);
    }
}

TEST_F(ViewTest, ACopiedCameraDrawsIntoATextureOfItsOwn) {
    const Camera& camera = *Spawn(R"({"Camera": {"TargetTexture": [100, 200]}})").Get<Camera>();
    const Camera& copy = *camera.GetNode().Clone(nullptr).Get<Camera>();
    ASSERT_TRUE(copy.TargetTexture);
    // Cameras that shared one texture would draw over each other's pictures; the copy takes over
    // only the size.
    EXPECT_NE(copy.TargetTexture, camera.TargetTexture);
    EXPECT_EQ(IVec2(copy.TargetTexture->Width(), copy.TargetTexture->Height()), IVec2(100, 200));
}

TEST_F(ViewTest, CopiesShareADrawCallAndWhatIsUnseenCostsNothing) {
    Spawn(R"({"Children": [
        {"Position": [0, 0, -100], "Repeat": {"Count": 50, "Step": [0, 0, 4]}, "MeshRenderer": {"Model": {"box": 1, "round": 0}}},
        {"Position": [0, 0, 10], "Layer": 5, "MeshRenderer": {"Model": {"sphere": 1}}},
        {"Position": [0, 0, 10], "Active": false, "MeshRenderer": {"Model": {"sphere": 1}}}]})");
    // Looks along -z from z = 90 to 70. The boxes stand at -100 + 4i, so those at 72, 76, 80, 84
    // and 88 are seen; the one at 68 ends at 68.5, just too far away.
    const View view({0, 0, 90}, FromEuler({0, 180, 0}), {.Far = 20}, {100, 100});
    DrawQueue queue(view, DrawQueue::Purpose::Picture, LayerMask::All, 0);
    queue.Gather(LayerMask::All);
    EXPECT_EQ(queue.Instances().size(), 5u);
    EXPECT_EQ(queue.Batches().size(), 1u);

    // Sees z = 7 to 9.4. The spheres have radius 1 and begin at z = 9, so they do reach into view:
    // only the layer mask keeps out the first and only its being inactive the second.
    const View onlyHidden({0, 0, 7}, NoRotation, {.Far = 2.4f}, {100, 100});
    DrawQueue others(onlyHidden, DrawQueue::Purpose::Picture, LayerMask::All, 0);
    others.Gather(LayerMask::Of({0}));
    EXPECT_EQ(others.Instances().size(), 1u);  // the box at z = 8, and neither sphere
}

TEST_F(ViewTest, AShadowIsCastOnlyWhereItsPathComesIntoView) {
    const View view(Vec3(0), NoRotation, {.Far = 20}, {100, 100});  // looks along +z
    // A cube of side 1, as the scalar is taken from and added to each coordinate.
    const auto box = [](Vec3 centre) { return Bounds{centre - 0.5f, centre + 0.5f}; };
    const struct {
        Vec3 Centre, Direction;
        bool Seen;
    } cases[] = {
        {{0, 0, 10}, {0, -1, 0}, true},                                     // in view
        {{-50, 0, 10}, {1, 0, 0}, true},                                    // off to the side, cast across the view
        {{-50, 0, 10}, {-1, 0, 0}, false},                                  // cast away from it
        {{-50, 0, 10}, {0, -1, 0}, false}, {{0, 0, -5}, {0, 0, 1}, true},   // behind the camera, cast forwards
        {{0, 0, -5}, {0, 0, -1}, false},   {{0, 0, 40}, {0, 0, -1}, true},  // beyond the far plane, cast back into view
        {{0, 0, 40}, {0, -1, 0}, false},
    };
    // A box counts as seen if it is in view itself or if sweeping it along the direction brings it
    // there, which is why the same centre appears with both outcomes.
    for (const auto& [centre, direction, seen] : cases)
        EXPECT_EQ(view.SeesPath(box(centre), direction), seen) << "from z = " << centre.z << ", x = " << centre.x;
}

TEST_F(ViewTest, ALongModelIsCulledAndCoarsenedPieceByPiece) {
    Spawn(R"({"MeshRenderer": {"Model": {"sphere": 1, "repeat": {"count": 300, "step": [0, 0, 4]}}}})");
    // A single renderer holds all 300 spheres, from z = 0 to 1196, and the view reaches only from
    // 400 to 500. Culled as a whole, the model would be drawn with hundreds of spheres out of
    // sight.
    const View view({0, 2, 400}, NoRotation, {.HalfHeight = 0.5f, .Far = 100}, Screen::DefaultSize);
    DrawQueue queue(view, DrawQueue::Purpose::Picture, LayerMask::All, 0);
    queue.Gather(LayerMask::All);
    // Stops the test here if there are too few batches, since front and back below need a batch to
    // refer to.
    ASSERT_GE(queue.Batches().size(), 6u);
    EXPECT_LE(queue.Batches().size(), 8u);
    // The first batch is the nearest and the last the farthest, so detail falls with distance
    // within one model.
    EXPECT_GT(queue.Batches().front().Shared.Geometry->Indices.size(), 4 * queue.Batches().back().Shared.Geometry->Indices.size());
}

TEST_F(ViewTest, ABlendedBodyIsBakedAtTheDetailOfItsSizeOnScreen) {
    Spawn(R"({"Children": [
        {"Position": [0, 0, 5], "BlendShapeRenderer": {"Model": {"sphere": 1, "morph": {"scale": 2}}, "BlendShapeWeight": 50}},
        {"Position": [0, 0, 80], "BlendShapeRenderer": {"Model": {"sphere": 1, "morph": {"scale": 2}}, "BlendShapeWeight": 50}}]})");
    const View view({0, 0, 0}, NoRotation, {.Far = 100}, Screen::DefaultSize);
    DrawQueue queue(view, DrawQueue::Purpose::Picture, LayerMask::All, 0);
    queue.Gather(LayerMask::All);
    ASSERT_EQ(queue.Batches().size(), 2u);
    const Mesh &near = *queue.Batches().front().Shared.Geometry, &far = *queue.Batches().back().Shared.Geometry;
    // Both have the same model and weight, so only the distance can make their meshes differ.
    EXPECT_GT(near.Indices.size(), 2 * far.Indices.size());
    // Half way between 2 and 4, less what facets cut off: a pixel and a half on screen, which is more for the far one.
    EXPECT_NEAR(near.LocalBounds().Size().x, 3, 0.05f);
    // At 80 a pixel covers 16 times the width it covers at 5, so the coarser mesh is allowed a
    // larger error.
    EXPECT_NEAR(far.LocalBounds().Size().x, 3, 0.2f);
}

TEST(WindowTest, OnlyAWindowWiderThanATabletOrNarrowerThanAPhoneIsLetterboxed) {
    EXPECT_EQ(Window::Letterbox(540, 960), (PixelRect{0, 0, 540, 960}));
    // Too wide: the height stays, the width becomes 3/4 of it, 810, and the remaining 1110 pixels
    // are split into 555 on either side.
    EXPECT_EQ(Window::Letterbox(1920, 1080), (PixelRect{555, 0, 810, 1080}));
    // Too narrow: the width stays and the height is held to about 2.44 times it, 442, with 279
    // pixels left below and above.
    EXPECT_EQ(Window::Letterbox(181, 1000), (PixelRect{0, 279, 181, 442}));
}

}  // namespace
}  // namespace rt
