/*
 * Starts the game once for each world and checks that the build board stands on that world's
 * paddock, inside the level's scene and in view of the camera. The table of worlds feeds the
 * parameterised test, which runs the same steps for each entry.
 */
#include "RaceTest.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

namespace rt::VyRace {
namespace {

/// The first level of each world, and whether that world is the meadow.
struct World {
    int Level;
    bool Meadow = false;
};

// GoogleTest finds this by overload and names the failing world instead of printing its bytes.
void PrintTo(const World& world, std::ostream* out) { *out << "level " << world.Level; }

// Each world has two levels, so the odd numbers up to 15 cover all 16.
const World Worlds[] = {{1, true}, {3}, {5}, {7}, {9}, {11}, {13}, {15}};

struct Themes : RaceTest, testing::WithParamInterface<World> {};

TEST_P(Themes, TheBuildBoardStandsInItsWorldsOwnScenery) {
    StartAt(GetParam().Level);
    std::vector<const MeshRenderer*> paddocks;
    for (const MeshRenderer* mesh : rt::World::Current().FindAll<MeshRenderer>())
        if (mesh->GetNode().Name() == "Paddock") paddocks.push_back(mesh);
    ASSERT_EQ(paddocks.size(), 1u);
    const auto level = rt::World::Current().SceneRoots(fmt::format("Assets/GameMain/Scenes/Level/Level{:02}.scene", GetParam().Level));
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(paddocks[0]->GetNode().Parent(), level[0]);

    const auto meadow = Assets::Load<Model>("Assets/GameMain/Models/Builder/Paddocks/Meadow.model");
    // Checked both ways: the meadow world must use this model and the others must not.
    EXPECT_EQ(paddocks[0]->SharedModel == meadow, GetParam().Meadow);
    const Vec3 seen = Camera::Main()->WorldToViewportPoint(paddocks[0]->GetNode().Position());
    // A positive z is in front of the camera.
    EXPECT_GT(seen.z, 0);
    EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << seen.x << ", " << seen.y;
}

INSTANTIATE_TEST_SUITE_P(Race, Themes, testing::ValuesIn(Worlds),
                         [](const auto& info) { return fmt::format("Level{}", info.param.Level); });

}  // namespace
}  // namespace rt::VyRace
