/*
 * Plays real fights from the garage to the result form and checks damage, movement, clean-up,
 * rewards and balance. A test first mounts any changed tables or templates, then EnterGarage boots
 * the game with a given car, and StartFight takes it through the countdown. From there the tests
 * push pedals or deal damage directly, let simulated time pass, and read the totals that each car
 * keeps. Mounting has to come before EnterGarage, since that is where the content is loaded for
 * the fight.
 */
#include "combat/CombatTest.h"
#include "combat/fight/CombatFightCarEntityLogic.h"
#include "combat/fight/CombatFightMgr.h"
#include "combat/fight/weapons/CombatFightGunBulletEntityLogic.h"
#include "combat/flow/CombatLevelMgr.h"
#include "engine/physics/bodies/Body.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/ui/text/Text.h"
#include "shell/ui/controls/VyButton.h"

namespace rt::Combat {
namespace {

using namespace Parts;
const std::string Content = "Assets/GameDiraziVuvuzuv/";

class FightTest : public CombatTest {
protected:
    static CombatFightMgr& Fight() { return CombatFightMgr::Instance(); }
    static CombatFightCarEntityLogic& Player() { return *Fight().PlayerCarEntityLogic(); }
    static CombatFightCarEntityLogic& Opponent() { return *Fight().AICarEntityLogic(); }
    // Distances in these tests are measured along this axis, from the main bodies and not from the
    // foremost parts.
    static float Z(const CombatFightCarEntityLogic& car) { return car.MainBody()->OwnRigidbody->Position().z; }

    // Gives the first part of that type in the car's list, so a test that needs one certain part
    // should build it in only once.
    static CombatFightSceneCarPartEntityLogic& PartOf(const CombatFightCarEntityLogic& car, int typeId) {
        for (const auto& part : car.ScenePartEntityLogicList) {
            if (part->Row().TypeId() == typeId) return *part;
        }
        // Throwing ends the test with this message, where a null would have to be checked by each
        // caller.
        throw std::runtime_error("the car has no such part");
    }

    /// Makes the first opponent an unarmed car that takes anything. It stands still unless it `chases`.
    static void UseDummy(bool chases = false) {
        CombatWholeCarData dummy;
        dummy.CarPartList = JalopyWith({});
        Assets::Mount(Content + "AICarData/Dummy.asset", Fields::ToText(dummy));
        // The placeholder becomes 1 for a chasing car and -1 for one that stands still. The table
        // has just this row, whose name refers to the car mounted above.
        Assets::Mount(Content + "DataTables/AICarConfig.txt", fmt::format("\t1\tDummy\t100\t1\t1\t{}\t1000,0\n", chases ? 1 : -1));
    }

    /// From the garage to the end of the countdown.
    void StartFight() {
        // A failed ASSERT only returns from this helper. Callers therefore wrap it in
        // ASSERT_NO_FATAL_FAILURE, without which they would go on in a fight that never began.
        TapOn(UIFormId::CombatBuildForm, "StartButton");
        ASSERT_TRUE(Until([] { return Fight().IsInCombatFighting(); }));
    }

    /// Seconds until the result, with the right pedal held.
    float FightItOut() {
        const double start = Time::Now();
        Input::PressKey("Right");
        // EXPECT is used because ASSERT can not stand in a function that returns a value.
        EXPECT_TRUE(Until([] { return !Fight().IsInCombatFighting(); }, 60));
        Input::ReleaseKey("Right");
        // Gives the result form time to open, as callers look for it at once. These frames count
        // in the returned seconds.
        Frames(5);
        return static_cast<float>(Time::Now() - start);
    }
};

struct WeaponCase {
    const char* Name;
    int TypeId;
    // What one hit takes off; the loss in a frame has to be a multiple of it.
    int Damage;
    float Period;  ///< the usual seconds from one hit to the next; 0 where only collisions set the pace
    bool IsRanged;
};

// GoogleTest finds this function through the type's namespace and prints the name in place of the
// raw bytes.
void PrintTo(const WeaponCase& weapon, std::ostream* out) { *out << weapon.Name; }

class WeaponTest : public FightTest, public testing::WithParamInterface<WeaponCase> {};

TEST_P(WeaponTest, HurtsAsItsRowSays) {
    const WeaponCase& weapon = GetParam();
    UseDummy();
    EnterGarage(JalopyWith({At(4, 3, weapon.TypeId)}));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    // Ranged weapons have to hit from a distance.
    const float standOff = weapon.IsRanged ? 10 : 0;

    std::vector<double> hits;
    int total = 0;
    Until(
        [&] {
            const float speed = Player().MainBody()->OwnRigidbody->Velocity().z;
            // Holds the car near the stand-off by looking one second ahead at the present speed.
            // With a gap of 14 and a speed of 3, 11 is above 10 and it drives on; at a speed of 5
            // only 9 is left and it backs off. With a stand-off of 0 it presses on until it would
            // arrive within the second.
            Fight().OnRequestAddMoveForce(Z(Opponent()) - Z(Player()) - speed > standOff ? 1 : -1);
            // Takes the growth since the last frame and remembers the new total: with 14
            // remembered and 28 now, 14 was dealt and 28 is kept.
            const int dealt = Opponent().Totals().TotalBeHurtByEnemy - std::exchange(total, Opponent().Totals().TotalBeHurtByEnemy);
            // A multiple is allowed since two hits may fall into one frame.
            EXPECT_EQ(dealt % weapon.Damage, 0) << dealt;
            if (dealt > 0) hits.push_back(Time::Now());
            // Never true, so Until serves as a plain loop of ten seconds and its result is of no
            // interest.
            return false;
        },
        10);
    EXPECT_EQ(Player().Totals().TotalBeHurtByEnemy, 0) << "it spares its own car";
    // Four hits make three gaps, enough for a middle one. A weapon that depends on collisions has
    // to hit just once.
    ASSERT_GE(hits.size(), weapon.Period > 0 ? 4u : 1u);
    if (weapon.Period == 0) return;

    std::vector<double> gaps;
    for (std::size_t i = 1; i < hits.size(); ++i) gaps.push_back(hits[i] - hits[i - 1]);
    std::ranges::sort(gaps);
    // The median is taken, so that a missed shot does not spoil the measure: gaps of 1.2, 1.2 and
    // 2.4 give index 1, which is 1.2.
    EXPECT_NEAR(gaps[gaps.size() / 2], weapon.Period, 0.06);
}

// The last argument makes the names part of the test names, so they have to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Weapons, WeaponTest,
                         testing::Values(WeaponCase{"Cannon", Cannon, 14, 1.2f, true}, WeaponCase{"BuzzSaw", BuzzSaw, 8, 0.35f, false},
                                         WeaponCase{"Ram", Ram, 20, 0, false}, WeaponCase{"Lance", Lance, 24, 0.9f, false},
                                         WeaponCase{"Flamer", Flamer, 4, 0.3f, true}, WeaponCase{"Laser", Laser, 7, 0.2f, true},
                                         WeaponCase{"Reaper", Reaper, 16, 0.2f, false}),
                         [](const auto& test) { return test.param.Name; });

TEST_F(FightTest, TheBoosterAddsItsForceOnceForEachPress) {
    UseDummy();
    // The body is one column further to the right than in JalopyWith, which leaves column 1 free
    // behind it for the booster.
    EnterGarage({At(2, 3, Jalopy), At(2, 2, Tyre), At(4, 2, Tyre), At(4, 4, Cannon), At(1, 3, Booster)});
    ASSERT_NO_FATAL_FAILURE(StartFight());
    const auto gainInHalfASecond = [&] {
        const Body& body = *Player().MainBody()->OwnRigidbody;
        const float before = body.Velocity().z;
        Seconds(0.5f);
        return body.Velocity().z - before;
    };
    Input::PressKey("Right");
    Frames(3);
    // The same half second without the booster is the yardstick. Subtracting it below leaves the
    // booster's share alone.
    const float plain = gainInHalfASecond();
    TapOn(UIFormId::CombatFightForm, "ToolButton");
    TapOn(UIFormId::CombatFightForm, "ToolButton");
    // The expected extra speed works out at 60 / 10 / 2 = 3, give or take 0.2.
    EXPECT_NEAR(gainInHalfASecond() - plain, 60.0f / 10 / 2, 0.2f);
    EXPECT_EQ(Part(*Form(UIFormId::CombatFightForm), "Uses").Get<Text>()->GetText(), "1");
}

TEST_F(FightTest, TheTrapEndsAFightThatNobodyFights) {
    UseDummy();
    EnterGarage(JalopyWith({At(3, 4, Cannon, 1, 3)}));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    const auto level = CombatLevelMgr::Instance().CurLevelDataTable();
    Input::PressKey("Left");
    // Stops 0.1 s before the spikes come out. The next wait ends 0.1 s after that moment plus one
    // full damage interval, by when a first hit must have landed.
    Seconds(level->BoundTrapShowAfterTime - 0.1f);
    EXPECT_EQ(Player().Totals().TotalBeHurtByWall, 0) << "it leans on the wall, but the spikes are in";
    Seconds(0.2f + level->BoundDamageCd);
    EXPECT_GT(Player().Totals().TotalBeHurtByWall, 0);
    EXPECT_EQ(Player().Totals().TotalBeHurtByWall % level->BoundDamage, 0);
    EXPECT_TRUE(Until([] { return Form(UIFormId::CombatFightFailForm); }, 20));
}

TEST_F(FightTest, WhatLosesItsPathToTheBodyBreaksWithIt) {
    UseDummy();
    EnterGarage(JalopyWith({At(4, 3, Crate), At(5, 3, BuzzSaw), At(3, 4, Cannon, 1, 3)}));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    // The saw is held by a handle because it may be gone when it is looked at again; the last
    // check on it allows for both a lost and a hidden one.
    const Handle saw(&PartOf(Player(), BuzzSaw));
    auto& crate = PartOf(Player(), Crate);
    crate.OnBeDamaged(100, DamageSourceType::EnemyWeapon);
    // The second blow falls on a crate that is already broken and must not count: the total below
    // is 100, not 200.
    crate.OnBeDamaged(100, DamageSourceType::EnemyWeapon);
    Seconds(1);
    // Six parts went into the fight. The crate breaks and takes with it the saw, which was joined
    // to the body through it, so the body, two wheels and the cannon remain.
    EXPECT_EQ(Player().ScenePartEntityLogicList.size(), 4u);
    EXPECT_EQ(Player().Totals().TotalBeHurtByEnemy, 100);
    EXPECT_GT(glm::distance(saw->GetNode().Position(), Player().GetMainBodyTransform()->Position()), 6);
    Seconds(2.5f);
    EXPECT_FALSE(saw && saw->IsShown());

    Player().MainBody()->OnBeDamaged(100, DamageSourceType::GM);
    EXPECT_EQ(Player().MainBody()->FindInChildren<BlendShapeRenderer>()->BlendShapeWeight, 50);
}

TEST_F(FightTest, TheOpponentChasesTheCarAndNotItsStartPoint) {
    UseDummy(true);
    EnterGarage(JalopyWith({At(3, 4, Cannon, 1, 3)}));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    const auto carry = [](const CombatFightCarEntityLogic& car, float distance) {
        std::vector<Vec3> places;
        // All places are read before the first part is moved, so that moving one can not alter the
        // place read for another.
        for (const auto& part : car.ScenePartEntityLogicList) places.push_back(part->OwnRigidbody->Position() + Axis::Forward * distance);
        for (std::size_t i = 0; i < places.size(); ++i) car.ScenePartEntityLogicList[i]->OwnRigidbody->SetPosition(places[i]);
    };
    // Together the two moves carry the cars 34 units and past each other. The player is now on the
    // forward side, so an opponent that follows the car itself has to gain forward speed.
    carry(Player(), 18);
    carry(Opponent(), -16);
    Seconds(2.5f);
    EXPECT_GT(Opponent().MainBody()->OwnRigidbody->Velocity().z, 1);
}

TEST_F(FightTest, AWeaponWithBadParametersIsInert) {
    UseDummy();
    std::string table = Assets::ReadText(Content + "DataTables/CarPartAttrConfig.txt").value();
    // Replaces the three characters "1.2" and so gives "fast;14;1;22". If the row ever changes,
    // find returns npos and replace throws, so the test can not pass on an unchanged table.
    table.replace(table.find("1.2;14;1;22"), 3, "fast");
    Assets::Mount(Content + "DataTables/CarPartAttrConfig.txt", table);
    EnterGarage(JalopyWith({At(4, 3, Cannon)}));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    Seconds(4);
    EXPECT_TRUE(Logged("not 'fast;14;1;22'"));
    EXPECT_EQ(Opponent().Totals().TotalBeHurtByEnemy, 0);
}

TEST_F(FightTest, AWeaponPartWithoutItsBehaviourSaysSoAndFightsUnarmed) {
    UseDummy();
    std::string cannon = Assets::ReadText(Content + "Entities/Parts/CarPart4001.template").value();
    // Here too a text that is not found makes erase throw, so the template is sure to have lost
    // its behaviour.
    cannon.erase(cannon.find(R"("WeaponGun": {},)"), std::string_view(R"("WeaponGun": {},)").size());
    Assets::Mount(Content + "Entities/Parts/CarPart4001.template", cannon);
    EnterGarage(JalopyWith({At(4, 3, Cannon)}));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    EXPECT_TRUE(Logged("但没有Weapon定义脚本"));
    Fight().OnRequestAddMoveForce(1);
    Seconds(4);
    EXPECT_EQ(Opponent().Totals().TotalBeHurtByEnemy, 0);
    EXPECT_TRUE(PartOf(Player(), Cannon).IsShown()) << "the part itself stays on the car";
}

TEST_F(FightTest, ABulletHitsOnceAndIsGone) {
    UseDummy();
    EnterGarage(JalopyWith({At(4, 3, Cannon)}));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    // Six units short of the opponent, where the first shot cannot miss.
    const float shift = Z(Opponent()) - 6 - Z(Player());
    // Every part moves by the same distance, which keeps the car in shape. With the cars at 0 and
    // 20 the shift is 14, and the player ends up at 14.
    for (const auto& part : Player().ScenePartEntityLogicList)
        part->OwnRigidbody->SetPosition(part->OwnRigidbody->Position() + Axis::Forward * shift);
    const auto bullets = [] {
        return std::ranges::count_if(GameLuncherEntry::Entity->GetAllLoadedEntities(), [](const Handle<EntityLogic>& entity) {
            // The cast tells bullets from all other loaded entities; a handle that yields null is
            // not counted either.
            return dynamic_cast<const CombatFightGunBulletEntityLogic*>(entity.Get()) != nullptr;
        });
    };
    ASSERT_TRUE(Until([&] { return bullets() > 0; }, 2)) << "the first shot comes after 1.2 s";
    ASSERT_TRUE(Until([] { return Opponent().Totals().TotalBeHurtByEnemy > 0; }, 1));
    EXPECT_EQ(Opponent().Totals().TotalBeHurtByEnemy, 14);
    Frames(3);
    EXPECT_EQ(bullets(), 0);
    Seconds(0.6f);  // still before the next shot
    EXPECT_EQ(Opponent().Totals().TotalBeHurtByEnemy, 14) << "one bullet, one hit, however many colliders it touched";
}

TEST_F(FightTest, AResetLeavesNothingBehind) {
    EnterGarage(JalopyWith({At(3, 4, Cannon), At(1, 4, Crate)}));
    const auto entities = [] { return GameLuncherEntry::Entity->GetAllLoadedEntities().size(); };
    // The garage is the yardstick: each reset has to bring the number of entities back to exactly
    // this.
    const std::size_t inGarage = entities();
    const auto reset = [&] {
        TapOn(UIFormId::CombatFightForm, "ResetButton");
        Seconds(0.5f);
        EXPECT_TRUE(Core().IsInBuildStep());
        EXPECT_EQ(entities(), inGarage);
    };
    // StartFight is not used here, as it would wait out the countdown, and the first reset has to
    // come before that.
    TapOn(UIFormId::CombatBuildForm, "StartButton");
    ASSERT_TRUE(Until([] { return Form(UIFormId::CombatFightForm); }));
    reset();  // during the assembly

    ASSERT_NO_FATAL_FAILURE(StartFight());
    // Just past the cannon's 1.2 s, so its first bullet has been fired when the reset comes.
    Seconds(1.25f);
    PartOf(Player(), Crate).OnBeDamaged(1000, DamageSourceType::GM);
    reset();  // with a bullet, an explosion and a crate in the air
    EXPECT_EQ(Gold(), 0);
    // There were two resets, but just one failed game may be reported.
    EXPECT_EQ(Sent("game_fail").size(), 1u);
}

TEST_F(FightTest, AVictoryPaysOnceWhatTheArrowShowedAtTheTap) {
    EnterGarage(JalopyWith({At(3, 4, Cannon)}));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    Opponent().MainBody()->OnBeDamaged(10000, DamageSourceType::GM);
    ASSERT_TRUE(Until([] { return Form(UIFormId::CombatFightWinForm); }));
    const FormBase& form = *Form(UIFormId::CombatFightWinForm);
    // The multiplier keeps changing, so the tap has to follow in the same frame in which 5x is
    // seen.
    ASSERT_TRUE(Until([&] { return Part(form, "Rate").Get<Text>()->GetText() == "Get 5x"; }));

    const int reward = CombatLevelMgr::Instance().CurLevelDataTable()->WinReward;
    Tap(form, "VideoButton");
    ASSERT_TRUE(Until([] { return Gold() > 0; }));
    // Sends the click straight to the button, whether or not a player could still reach it. The
    // reward has been paid by now, so the gold must stay at five times the level's.
    Part(form, "PlainButton").Get<VyButton>()->Clicked.Emit();
    EXPECT_EQ(Gold(), 5 * reward);
    EXPECT_EQ(Stored().CurLv, 2);
    // The event names the level that was won, while the save already holds the next one.
    EXPECT_EQ(Sent("game_unlock").at(0)["mode_level"], 1);
}

TEST_F(FightTest, BothCarsBrokenInOneFrameEndTheFightOnce) {
    EnterGarage(JalopyWith({At(3, 4, Cannon)}));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    Opponent().MainBody()->OnBeDamaged(10000, DamageSourceType::GM);
    // No frame passes between the two calls, so both bodies break before the game can react in an
    // update.
    Player().MainBody()->OnBeDamaged(10000, DamageSourceType::GM);
    Seconds(3);
    EXPECT_TRUE(Form(UIFormId::CombatFightWinForm)) << "the first break decides";
    EXPECT_FALSE(Form(UIFormId::CombatFightFailForm));
    // The sum covers both kinds of ending: one win and one loss would make 2.
    EXPECT_EQ(Sent("game_complete").size() + Sent("game_fail").size(), 1u);
}

TEST_F(FightTest, TheFightAndItsVictorySpeakThePlayersLanguage) {
    // Level 3 instead of the default 1 shows that the number reaches the translated label.
    EnterGarage(JalopyWith({At(3, 4, Cannon)}), 3, Language::Russian);
    ASSERT_NO_FATAL_FAILURE(StartFight());
    EXPECT_EQ(Part(*Form(UIFormId::CombatFightForm), "Level").Get<Text>()->GetText(), "УРОВЕНЬ 3");

    Opponent().MainBody()->OnBeDamaged(10000, DamageSourceType::GM);
    ASSERT_TRUE(Until([] { return Form(UIFormId::CombatFightWinForm); }));
    const FormBase& form = *Form(UIFormId::CombatFightWinForm);
    EXPECT_TRUE(Until([&] { return Part(form, "Rate").Get<Text>()->GetText() == "Взять 5x"; }));
}

struct LevelCase {
    int Level;
    CarLayout Car;
    // True by default, so that in the list of levels only the fight meant to be lost has to say
    // so.
    bool Wins = true;
};

void PrintTo(const LevelCase& fight, std::ostream* out) { *out << "level " << fight.Level; }

// This car has to win level 1 and to lose level 12, which shows that the last level can not be won
// without upgrades.
const CarLayout TutorialCar = JalopyWith({At(3, 4, Cannon)});

/// The four parts that are free from the start, each at one level.
CarLayout FreeCar(int level) { return JalopyWith({At(3, 4, Cannon, level), At(4, 3, BuzzSaw, level), At(2, 5, Cannon, level)}, level); }

/// A stack of cannons behind a saw.
const CarLayout ChampionCar =
    JalopyWith({At(4, 3, BuzzSaw, 3), At(3, 4, Cannon, 4), At(2, 5, Cannon, 4), At(1, 4, Crate), At(1, 5, Crate), At(1, 6, Cannon, 4)}, 3);

class CampaignTest : public FightTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(CampaignTest, EndsAsItShouldInGoodTime) {
    const auto& [level, car, wins] = GetParam();
    EnterGarage(car, level);
    ASSERT_NO_FATAL_FAILURE(StartFight());
    // Checks the opponent's layout before the fight wears it down: a part without a path to the
    // body would fall off by itself. The row's id tells which part it was.
    for (const auto& part : Opponent().ScenePartEntityLogicList) EXPECT_TRUE(part->CheckMeIsLinkWithMainbody()) << part->Row().Id;
    const float seconds = FightItOut();
    EXPECT_TRUE(Form(wins ? UIFormId::CombatFightWinForm : UIFormId::CombatFightFailForm));
    // A fight may take 40 seconds at most. The lower limit of 10 holds for victories alone, as a
    // weak car may well lose sooner.
    EXPECT_LE(seconds, 40);
    if (wins) {
        EXPECT_GE(seconds, 10);
    }
}

// The reference cars need no video: the rewards of the levels before pay for their upgrades.
INSTANTIATE_TEST_SUITE_P(Levels, CampaignTest,
                         testing::Values(LevelCase{1, TutorialCar}, LevelCase{2, FreeCar(1)}, LevelCase{3, FreeCar(1)},
                                         LevelCase{4, FreeCar(1)}, LevelCase{5, FreeCar(2)}, LevelCase{6, FreeCar(2)},
                                         LevelCase{7, FreeCar(2)}, LevelCase{8, FreeCar(2)}, LevelCase{9, FreeCar(2)},
                                         LevelCase{10, FreeCar(3)}, LevelCase{11, FreeCar(3)}, LevelCase{12, ChampionCar},
                                         LevelCase{12, TutorialCar, false}),
                         [](const auto& test) { return fmt::format("{}{}", test.param.Wins ? "Wins" : "Loses", test.param.Level); });

}  // namespace
}  // namespace rt::Combat
