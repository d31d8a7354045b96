#include "engine/physics/bodies/Body.h"
#include "engine/render/components/Camera.h"
#include "race/RaceTest.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/flow/level/items/Walls.h"

namespace rt::VyRace {
namespace {

constexpr BlackAssemblySetting WallDrill{3, 5, 4001};
constexpr float FirstWalls = 65;  ///< world z of the level's first walls, one in each lane

/// The town with the walls, raced with the drill that the level suggests.
struct Walls : RaceTest {
    void SetUp() override {
        SaveAt(LevelCount + 8, Buggy(2001, {WallDrill}));
        Play({"until form 104"});
    }

    void Drive() {
        AwaitBuildScreen();
        LineUp();
        Play({"key Space down"});
    }

    static float LastCarZ() {
        const GameProgressMgr& progress = GameProgressMgr::Instance();
        float last = progress.PlayerDataInGame->GetPosition().z;
        for (const auto& rival : progress.AiDataInGames()) last = std::min(last, rival->GetPosition().z);
        return last;
    }

    void DriveUntilLastCarPasses(float z) {
        for (int frame = 0; frame < 60 * 40 && LastCarZ() < z; frame += 15) Play({"wait 0.25"});
        ASSERT_GE(LastCarZ(), z) << State()["cars"];
    }

    static std::vector<Body*> Pieces() {
        std::vector<Body*> pieces;
        for (const LooseWall* wall : World::Current().FindAll<LooseWall>())
            for (Body* piece : wall->GetNode().FindAllInChildren<Body>()) pieces.push_back(piece);
        return pieces;
    }
};

TEST_F(Walls, StandAsleepUntilKnocked) {
    Play({"wait 0.1"});
    const std::vector<Body*> pieces = Pieces();
    ASSERT_GT(pieces.size(), 24);
    EXPECT_TRUE(std::ranges::all_of(pieces, &Body::IsSleeping)) << "the pieces settle on the build screen";
}

TEST_F(Walls, PiecesInSightAreLeftToTumble) {
    Drive();
    DriveUntilLastCarPasses(FirstWalls + 2);
    // Pieces that no car is pushing: clear of both, and still in sight right behind them.
    int tumbling = 0;
    for (int look = 0; look < 8; ++look) {
        Play({"wait 0.25"});
        const float last = LastCarZ();
        tumbling += static_cast<int>(std::ranges::count_if(Pieces(), [&](const Body* piece) {
            const float z = piece->Position().z;
            return z < last - 3 && z > last - LooseWall::SleepBehind && glm::length(piece->Velocity()) > 0.2f;
        }));
    }
    EXPECT_GT(tumbling, 20);
}

TEST_F(Walls, PiecesLeftBehindOutOfSightSleep) {
    const float behind = 30;  // world units: well behind the camera, which follows from 19 back
    Drive();
    DriveUntilLastCarPasses(FirstWalls + behind + 10);
    Play({"wait 1"});  // one more look at the pieces
    const Camera* mirror = CameraFollower::Instance->RearviewCamera.Get();
    if (mirror && mirror->IsLive()) GTEST_SKIP() << "the rival is close behind, and the mirror may show the wall";

    int leftBehind = 0;
    for (const Body* piece : Pieces()) {
        if (piece->Position().z > LastCarZ() - behind) continue;
        ++leftBehind;
        EXPECT_TRUE(piece->IsSleeping()) << piece->GetNode().Name() << " at " << piece->Position().z;
    }
    EXPECT_GT(leftBehind, 24) << "both walls of the first pair lie behind";
}

}  // namespace
}  // namespace rt::VyRace
