/*
 * Opens the level map from a running level and checks where its islands, marker, camera and water
 * stand. Islands are reused as the view moves, so the tests look stones up by the number they show
 * and read an island's place from the stone's parent.
 */
#include "RaceTest.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/ui/text/WorldText.h"
#include "race/flow/map/MapIsland.h"
#include "race/flow/map/MapSceneManager.h"

namespace rt::VyRace {
namespace {

class MapTest : public RaceTest {
protected:
    void OpenMapAt(int level) {
        StartAt(level);
        Play({"open-map", "until form 106", "until splash false"});
    }

    static Node& Map() { return MapSceneManager::Instance->GetNode(); }
    // The search is repeated on each call, as a stone's number can change when its island is
    // reused.
    static Node& Stone(int level) {
        for (const auto* stone : Map().FindAllInChildren<MapIslandLevel>())
            if (stone->FindInChildren<WorldText>()->GetText() == std::to_string(level)) return stone->GetNode();
        throw std::runtime_error("no stone shows level " + std::to_string(level));
    }
    static float IslandZ(int level) { return Stone(level).Parent()->LocalPosition().z; }
    static auto Look(int level) { return Stone(level).Get<MeshRenderer>()->SharedMaterial(); }
};

TEST_F(MapTest, TheCurrentIslandIsInViewWithTheMarkerOnTheLastReachedStone) {
    OpenMapAt(25);
    // Ten levels share an island and islands lie 40 apart. Opened at 25, the island of 21 to 30 is
    // at 0, so level 1 is two back at -80 and level 61 four ahead at 160.
    for (const auto& [level, z] : {std::pair{1, -80}, {20, -40}, {21, 0}, {30, 0}, {31, 40}, {61, 160}})
        EXPECT_EQ(IslandZ(level), z) << level;
    EXPECT_EQ(Map().Find("NowLevelLocate")->Position(), Stone(25).Position());
    EXPECT_LT(Stone(25).Position().z, Stone(26).Position().z);
    EXPECT_EQ(Look(24), Look(25));
    EXPECT_NE(Look(25), Look(26));

    Play({"tap 106/BackButton", "until form 104", "wait 0.2", "expect flow GameFsmStateBuild", "expect no-form 106"});
    // Leaving the map must clear its instance and leave an enabled main camera.
    EXPECT_FALSE(MapSceneManager::Instance);
    EXPECT_TRUE(Camera::Main() && Camera::Main()->IsEnabled());
}

TEST_F(MapTest, ScrollingCarriesTheViewAlongAndReusesTheIslandsLeftBehind) {
    OpenMapAt(1);
    const Node* firstIsland = Stone(1).Parent();
    MapSceneManager& map = *MapSceneManager::Instance;
    map.SceneLocate->MoveDetla(20);
    Play({"wait 0.5"});
    EXPECT_FLOAT_EQ(map.DistanceRatioToMax(), 0.5f);
    EXPECT_NEAR(Map().Find("Camera")->LocalPosition().z, 20, 0.01f);
    EXPECT_FLOAT_EQ(Map().Find("Water")->LocalPosition().z, 20);

    map.RefreshIsland(170);
    // Level 81 is on the ninth island, at 8 * 40 = 320, and gets the very node that held level 1.
    EXPECT_EQ(Stone(81).Parent(), firstIsland);
    EXPECT_EQ(IslandZ(81), 320);

    map.RefreshIsland(-90);  // before the first island there are none
    EXPECT_EQ(IslandZ(1), 0);
}

}  // namespace
}  // namespace rt::VyRace
