/*
 * Plays effects from small JSON nodes and reads the outcome as plain numbers: particles alive,
 * triangles queued, a node's height, a pixel's brightness. A test sets an effect going, lets
 * frames or seconds pass and checks the state at moments chosen between changes. The clip test
 * also makes its own input, writing a file, mounting its bytes and playing them back.
 */
#include "engine/core/files/Files.h"
#include "engine/core/runtime/Time.h"
#include "engine/render/effects/Animator.h"
#include "engine/render/effects/ClipWriter.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/VideoPlayer.h"
#include "engine/render/view/DrawQueue.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ParticlesPlayAndStopWithTheirChildrenAndLiveOutTheirTime) {
    Node& node = Spawn(R"({"ParticleSystem": {"PlayOnEnable": false, "Rate": 20, "Lifetime": 1},
                           "Children": [{"ParticleSystem": {"PlayOnEnable": false, "Looping": false, "Burst": 7, "Duration": 0.2}}]})");
    ParticleSystem &smoke = *node.Get<ParticleSystem>(), &sparks = *node.Child(0)->Get<ParticleSystem>();
    // Neither system plays on enable, so the wait must leave the count at zero.
    Seconds(0.5f);
    EXPECT_EQ(smoke.ParticleCount(), 0);

    smoke.Play();
    Seconds(0.5f);
    // 20 a second for half a second makes 10, none of them yet older than the lifetime of 1.
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    EXPECT_EQ(sparks.ParticleCount(), 7);
    // Its duration of 0.2 is over, yet its 7 particles live on: playing means emitting, not having
    // particles.
    EXPECT_FALSE(sparks.IsPlaying());

    smoke.Stop();
    Seconds(0.25f);
    // Stopping ends the supply only. The oldest particle is about 0.75 old here, so none has gone.
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    // By 1.25 seconds after the stop even the youngest has outlived its second.
    Seconds(1);
    EXPECT_EQ(smoke.ParticleCount(), 0);
}

TEST_F(EffectsTest, APooledBurstStartsAfreshEachTimeItIsShown) {
    Node& node = Spawn(R"({"ParticleSystem": {"Looping": false, "Burst": 5}})");
    Frames(2);
    node.SetActive(false);
    // No frame passes between hiding and showing, so the restart cannot rely on one. 5 means the
    // old particles went and the burst fired again; 10 or 0 would mean that one of these failed.
    node.SetActive(true);
    Frames(1);
    EXPECT_EQ(node.Get<ParticleSystem>()->ParticleCount(), 5);
}

TEST_F(EffectsTest, ParticlesOutOfViewAreLeftOutAndSmallOnesHaveFewerCorners) {
    const View view(Vec3(0), NoRotation, {.HalfHeight = 0.6f}, {540, 960});
    // Shows a single motionless particle of fixed size and counts the triangles queued for it. The
    // doubled braces are how fmt writes a plain one.
    const auto trianglesOf = [&](Vec3 position, float size) {
        Node& node = Spawn(fmt::format(R"({{"Position": [{}, {}, {}], "ParticleSystem": {{"Looping": false, "Burst": 1, "Speed": [0, 0],
                                             "Size": [{}, {}], "Lifetime": [9, 9]}}}})",
                                       position.x, position.y, position.z, size, size));
        // The burst needs a frame to come out before the queue can gather it.
        Frames(1);
        DrawQueue queue(view, DrawQueue::Purpose::Picture, LayerMask::All, 0);
        queue.Gather(LayerMask::All);
        size_t triangles = 0;
        for (const DrawQueue::Batch& batch : queue.Batches()) triangles += batch.Shared.Geometry->Indices.size() / 3;
        // Removed again, so that the next call counts its own particle alone.
        node.Destroy();
        Frames(1);
        return triangles;
    };
    const size_t near = trianglesOf({0, 0, 5}, 2), far = trianglesOf({0, 0, 200}, 0.2f);
    EXPECT_GT(near, far);
    // Small on screen means simpler, but not dropped.
    EXPECT_GT(far, 0u);
    EXPECT_EQ(trianglesOf({0, 0, -5}, 2), 0u) << "behind the camera";
    EXPECT_EQ(trianglesOf({40, 0, 5}, 2), 0u) << "beside the view";
}

TEST_F(EffectsTest, AnAnimatorFollowsItsIntegerAndReturnsToRest) {
    Node& node = Spawn(R"({"Children": [{"Name": "Head", "Position": [0, 1, 0]}], "Animator": {"States": [
        {"Value": 2, "Duration": 1, "Tracks": [{"Node": "Head", "Linear": true, "Position": [[0, 0, 0], [0, 4, 0]]}]},
        {"Value": 3, "Loop": false, "Tracks": [{"Node": "Head", "Position": [[0, 0, 0], [0, -1, 0]]}]}]}})");
    const auto heightAfter = [&](int state, float seconds) {
        node.Get<Animator>()->SetInteger("State", state);
        Seconds(seconds);
        return node.Child(0)->LocalPosition().y;
    };
    // Keys are added to the rest height of 1. The state loops, so 1.25 seconds is a quarter of the
    // way through: 1 + 4 / 4 = 2.
    EXPECT_NEAR(heightAfter(2, 1.25f), 2, 0.01f);
    EXPECT_NEAR(heightAfter(2, 0.25f), 3, 0.01f);        // the same value does not restart it
    EXPECT_NEAR(heightAfter(3, FrameSeconds), 3, 0.3f);  // no jump
    // This state does not loop, so it holds its last key: 1 - 1 = 0.
    EXPECT_NEAR(heightAfter(3, 2.5f), 0, 0.01f);
    // No state has the value 0, which sends the node back to rest.
    EXPECT_NEAR(heightAfter(0, 1), 1, 0.01f);
}

TEST_F(EffectsTest, ARecordedClipPlaysAndLoopsWhileTheGameStandsStill) {
    const auto file = std::filesystem::path(testing::TempDir()) / "rattletrap-clip.webp";
    // Played back, the two frames last half a second each.
    ClipWriter writer(16, 16, 2);
    for (Pixel color : {Pixel{0, 0, 0, 255}, WhitePixel}) {
        Texture frame(16, 16);
        frame.Write({0, 0, 16, 16}, std::vector(16 * 16, color));
        writer.Add(frame);
    }
    writer.Save(file);
    Assets::Mount("Assets/Clip.webp", Files::Read(file).value());
    // The mounted bytes are all that playback needs, so the file can go.
    std::filesystem::remove(file);

    // Stops game time; the clip must run on regardless.
    Time::Scale = 0;
    VideoPlayer& player = *Spawn(R"({"VideoPlayer": {"Clip": "Assets/Clip.webp", "PlayOnEnable": true}})").Get<VideoPlayer>();
    // Read at 0, 0.6 and 1.2 seconds: the first frame, the second, and the first again after the
    // loop. The margin of 8 allows for loss in the encoding.
    for (int brightness : {0, 255, 0}) {
        EXPECT_NEAR(player.TargetTexture()->At(8, 8).G, brightness, 8);
        Seconds(0.6f);
    }

    Assets::Mount("Assets/Broken.webp", "RIFF");
    // Four bytes are a header cut short, so loading gives nothing instead of a clip.
    EXPECT_FALSE(Assets::Load<VideoClip>("Assets/Broken.webp"));
}

}  // namespace
}  // namespace rt
