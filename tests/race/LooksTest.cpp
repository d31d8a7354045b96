/*
 * Checks what the player sees before a race. One suite starts the first level of each world and
 * looks for a single build board, placed in that level's scene, with the right model and within
 * the camera's view. The other opens the match screen and compares the materials of both cars'
 * pictures.
 */
#include "RaceTest.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/scene/data/Assets.h"
#include "race/builder/preview/PreviewEntities.h"
#include "race/flow/data/assets/GameSetting.h"

namespace rt::VyRace {
namespace {

/// The first level of each world, and whether that world is the meadow.
struct World {
    int Level;
    bool Meadow = false;
};

void PrintTo(const World& world, std::ostream* out) { *out << "level " << world.Level; }

const World Worlds[] = {{1, true}, {3}, {5}, {7}, {9}, {11}, {13}, {15}};

struct Themes : RaceTest, testing::WithParamInterface<World> {};

TEST_P(Themes, TheBuildBoardStandsInItsWorldsOwnScenery) {
    StartAt(GetParam().Level);
    std::vector<const MeshRenderer*> paddocks;
    // The qualified name is needed because the World struct above hides the engine's class of that
    // name.
    for (const MeshRenderer* mesh : rt::World::Current().FindAll<MeshRenderer>())
        if (mesh->GetNode().Name() == "Paddock") paddocks.push_back(mesh);
    ASSERT_EQ(paddocks.size(), 1u);
    // The number is padded to two digits, so level 3 gives Level03.scene.
    const auto level = rt::World::Current().SceneRoots(fmt::format("Assets/GameMain/Scenes/Level/Level{:02}.scene", GetParam().Level));
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(paddocks[0]->GetNode().Parent(), level[0]);

    const auto meadow = Assets::Load<Model>("Assets/GameMain/Models/Builder/Paddocks/Meadow.model");
    // This checks both ways: level 1 must use the meadow model and the other levels must not.
    EXPECT_EQ(paddocks[0]->SharedModel == meadow, GetParam().Meadow);
    const Vec3 seen = Camera::Main()->WorldToViewportPoint(paddocks[0]->GetNode().Position());
    // A point behind the camera can also have x and y between 0 and 1, so depth is checked too.
    EXPECT_GT(seen.z, 0);
    EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << seen.x << ", " << seen.y;
}

struct MatchScreen : RaceTest {
    /// The blocks of the cars' pictures, by whether they are the player's.
    static std::map<bool, std::vector<const PreviewUseEntityLogic*>> Pictures() {
        std::map<bool, std::vector<const PreviewUseEntityLogic*>> blocks;
        for (const PreviewUseEntityLogic* block : rt::World::Current().FindAll<PreviewUseEntityLogic>()) {
            if (const auto data = block->DataAs<PreviewUseEntityData>(); data && block->IsShown()) blocks[data->isUser].push_back(block);
        }
        return blocks;
    }
};

TEST_F(MatchScreen, ShowsTheOpponentInTheColourItRacesInAndThePlayerInItsOwn) {
    StartAt(LevelCount + 9);
    Play({"tap 104/StartButton", "until form 140"});
    // A side gets a key only once one of its blocks is shown, so two keys mean both pictures are
    // there. The wait ends after 50 steps of 0.1, about 5 seconds.
    for (int step = 0; step < 50 && Pictures().size() < 2; ++step) Play({"wait 0.1"});
    Play({"wait 0.5", "expect form 140"});

    const auto opponent = GameSetting::Instance().Setting().NpcBodyMat;
    // Collected afresh, because blocks may have appeared during the last wait.
    const auto pictures = Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    for (const auto& [isPlayer, blocks] : pictures) {
        for (const PreviewUseEntityLogic* block : blocks) {
            // The opponent's meshes must all have the NPC material, and none of the player's may
            // have it.
            for (const MeshRenderer* mesh : block->GetNode().FindAllInChildren<MeshRenderer>())
                EXPECT_EQ(mesh->SharedMaterial() == opponent, !isPlayer) << block->GetNode().Name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Race, Themes, testing::ValuesIn(Worlds),
                         [](const auto& info) { return fmt::format("Level{}", info.param.Level); });

}  // namespace
}  // namespace rt::VyRace
