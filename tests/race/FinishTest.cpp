#include "RaceTest.h"
#include "engine/core/runtime/Screen.h"
#include "engine/physics/world/Physics.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/flow/GameProgressMgr.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/FormBase.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {
namespace {

constexpr BlackAssemblySetting Wing{4, 2, 4004};
constexpr float CarReach = 2;  ///< units from a car's body to the far side of its blocks

struct Ending {
    int Level;
    Build Cars = Buggy();
    bool Wins = true;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << "level " << ending.Level; }

const Ending Endings[] = {
    {1},
    {5, Buggy(), false},  // its rival is faster than road wheels
    {12, Buggy(2001, {Wing})},
};

/// Plays a level of the second round to its finish line.
struct Finish : RaceTest, testing::WithParamInterface<Ending> {
    void SetUp() override {
        StartAt(LevelCount + GetParam().Level, GetParam().Cars);
        LineUp();
        Race();
        ASSERT_EQ(State()["flow"], "GameFsmStateCompleteLevel");
        ASSERT_EQ(GameProgressMgr::Instance().AmIFirstRank, GetParam().Wins);
    }

    static Node& FormNode(UIFormId id) { return UniversalUIExtension::GetUIForm(*GameLuncherEntry::UI, id)->GetNode(); }

    /// A round face over a car, if it shows: its centre and its diameter in pixels.
    struct Face {
        Vec2 Centre;
        float Diameter;
    };
    static std::optional<Face> FaceOver(const char* name) {
        const Node* face = FormNode(UIFormId::GameEmojiForm).Find(name);
        if (!face || !face->IsActive()) return std::nullopt;
        // The face swings, and the upright box around a turned square is wider than the square.
        const float turn = glm::radians(ToEuler(face->LocalRotation()).z);
        const Rect box = face->Get<RectTransform>()->ScreenRect();
        return Face{box.Center(), box.Size().x / (std::abs(std::cos(turn)) + std::abs(std::sin(turn)))};
    }

    /// A car's wheels on the screen, in pixels from the bottom left.
    static Vec3 Wheels(const PlayerDataInGame& racer) {
        return Camera::Main()->WorldToScreenPoint(racer.Entity->GetCarBodyTransform().Position() - Vec3(0, 0.6f, 0));
    }

    /// How far short of a car's body the first thing drawn that the camera sees in its direction lies: 0 where nothing
    /// stands in front of it, and less than the car's size where the car itself is what is seen.
    static float HiddenBy(const PlayerDataInGame& racer) {
        const Vec3 body = racer.Entity->GetCarBodyTransform().Position();
        const Camera& camera = *Camera::Main();
        const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(body)));
        const float distance = glm::distance(ray.Origin, body);
        constexpr float Past = 0.01f;  // units beyond an unseen collider, such as a wall that keeps cars in
        for (float travelled = 0; travelled < distance;) {
            const auto hit = Physics::Raycast(ray.Origin + travelled * ray.Direction, ray.Direction, distance - travelled, LayerMask::All,
                                              Physics::Triggers::Ignore);
            if (!hit) break;
            travelled += hit->Distance;
            if (hit->HitCollider->GetNode().Get<MeshRenderer>()) return distance - travelled;
            travelled += Past;
        }
        return 0;
    }
};

TEST_P(Finish, TheFacesOverTheCarsNeitherCoverEachOtherNorHideBehindTheTitle) {
    const Node* title = FormNode(UIFormId::SuccessForm).Find("Ribbon");
    ASSERT_TRUE(title);
    int together = 0;
    for (int step = 0; step < 40; ++step) {
        Play({"wait 0.1"});
        const auto first = FaceOver("First"), second = FaceOver("Second");
        for (const auto& face : {first, second}) {
            if (!face) continue;
            EXPECT_LT(face->Centre.y, title->Get<RectTransform>()->ScreenRect().Min.y) << "at " << step * 0.1f << " s";
        }
        if (!first || !second) continue;
        ++together;
        EXPECT_GE(glm::distance(first->Centre, second->Centre), first->Diameter - 1) << "at " << step * 0.1f << " s";
    }
    EXPECT_GT(together, 10);
}

TEST_P(Finish, BothCarsStandInPlainViewAboveTheReward) {
    Play({"until shown 102/VideoButton", "wait 0.5"});
    float top = 0;
    for (const char* panel : {"BarPanel", "ClaimPanel"}) {
        const Node* node = FormNode(UIFormId::SuccessForm).Find(panel);
        if (node && node->IsActive()) top = std::max(top, node->Get<RectTransform>()->ScreenRect().Max.y);
    }
    ASSERT_GT(top, 0);
    const GameProgressMgr& race = GameProgressMgr::Instance();
    for (const auto& racer : {race.PlayerDataInGame, race.AiDataInGames().front()}) {
        const char* who = racer == race.PlayerDataInGame ? "player" : "rival";
        const Vec3 wheels = Wheels(*racer);
        EXPECT_GT(wheels.y, top) << who;
        EXPECT_GT(wheels.x, 0) << who;
        EXPECT_LT(wheels.x, Screen::Width()) << who;
        EXPECT_LT(HiddenBy(*racer), CarReach) << who << " behind something";
    }
}

INSTANTIATE_TEST_SUITE_P(Race, Finish, testing::ValuesIn(Endings),
                         [](const auto& info) { return fmt::format("Level{}", info.param.Level); });

}  // namespace
}  // namespace rt::VyRace
