/*
 * Races each level of the campaign's second round to check its balance. The suggested build has to
 * win within a set time, the rival has to reach the finish unaided, and the starter car has to
 * lose where another build is suggested. The three suites share the line-up code and differ in
 * which courses they take from one table.
 */
#include "race/RaceTest.h"
#include "race/flow/GameProgressMgr.h"

namespace rt::VyRace {
namespace {

constexpr int Racing = 2002, Monster = 2003, Studded = 2004;
constexpr BlackAssemblySetting Drill{3, 5, 4001}, Plough{3, 5, 4002}, Propeller{3, 1, 4003}, Wing{4, 2, 4004}, Rotor{4, 2, 4005};

struct Course {
    int Level;
    Build Reference = Buggy();  ///< what the level's terrain tips suggest
    float HoldBack = 0;         ///< seconds at the start, in place of waiting for a train or a ferry on the way
};

void PrintTo(const Course& course, std::ostream* out) { *out << "level " << course.Level; }

const Course Courses[] = {
    {1},
    {2},
    {3},
    {4},
    {5, Buggy(Racing)},
    {6, Buggy(Monster)},
    {7, Buggy(), 2},
    {8, Buggy(2001, {Drill})},
    {9, Buggy(2001, {Plough})},
    {10, Buggy(Studded)},
    {11, Buggy(2001, {Propeller})},
    {12, Buggy(2001, {Wing})},
    {13, Buggy(2001, {Rotor})},
    {14, Buggy(Monster, {Drill})},
    {15, Buggy(Studded, {Propeller})},
    {16, Buggy(Racing, {Drill, Rotor})},
};

/// The second time round the campaign, where even the first levels take the player's own build.
struct Campaign : RaceTest, testing::WithParamInterface<Course> {
    // Level 3, for example, starts as LevelCount + 3. Comparing the grid with the build catches
    // blocks that were not placed before a race is run with the wrong car.
    void LineUpWith(const Build& build) {
        StartAt(LevelCount + GetParam().Level, build);
        ASSERT_EQ(State()["grid"].size(), build.size());
        LineUp();
    }
    bool HasWon() { return State()["flow"] == "GameFsmStateCompleteLevel" && GameProgressMgr::Instance().AmIFirstRank; }
};

TEST_P(Campaign, TheSuggestedBuildWins) {
    LineUpWith(GetParam().Reference);
    Play({fmt::format("wait {}", GetParam().HoldBack)});
    const float seconds = Race();
    EXPECT_TRUE(HasWon()) << State()["cars"];
    EXPECT_GE(seconds, 20);
    EXPECT_LE(seconds, 50);
}

struct Rivals : Campaign {};

TEST_P(Rivals, FinishWhileThePlayerWaits) {
    LineUpWith(Buggy());
    const auto rival = GameProgressMgr::Instance().AiDataInGames().at(0);
    // Plays one second at a time, for 180 at most, and stops as soon as the rival's progress
    // reaches 1, the finish.
    for (int second = 0; second < 180 && rival->GetLevelProgressFromStartToEnd() < 1; ++second) Play({"wait 1"});
    EXPECT_EQ(rival->GetLevelProgressFromStartToEnd(), 1) << State()["cars"];
}

struct Terrains : Campaign {};

TEST_P(Terrains, BeatTheStarterCar) {
    LineUpWith(Buggy());
    Race();
    EXPECT_FALSE(HasWon());
    // A car that never moved would lose too, so some progress is required as well.
    EXPECT_GT(GameProgressMgr::Instance().PlayerDataInGame->GetLevelProgressFromStartToEnd(), 0.1f) << "the car got under way";
}

// ValuesIn copies the values, so the local vector may go out of scope.
auto Where(bool (*applies)(const Course&)) {
    std::vector<Course> courses;
    std::ranges::copy_if(Courses, std::back_inserter(courses), applies);
    return testing::ValuesIn(courses);
}

const auto ByLevel = [](const auto& info) { return fmt::format("Level{}", info.param.Level); };

INSTANTIATE_TEST_SUITE_P(Race, Campaign, testing::ValuesIn(Courses), ByLevel);
INSTANTIATE_TEST_SUITE_P(Race, Rivals, Where([](const Course& course) { return course.Level != 7; }), ByLevel);
// Levels 1 to 4 and 7 suggest the plain Buggy() and drop out here, since the same build is
// expected to win there.
INSTANTIATE_TEST_SUITE_P(Race, Terrains, Where([](const Course& course) { return course.Reference != Buggy(); }), ByLevel);

}  // namespace
}  // namespace rt::VyRace
