/*
 * Runs cars through the physics: Road and Place lay out the course, Show builds a car from a list
 * of blocks, Go advances time with the screen held, and Seconds just advances it.
 * Progress().IsTouchDownScooter is the shared hold state; it stays set after Go, so a test that
 * wants the car to coast clears it itself. Tunings are taken from the player's record when the car
 * is built, so they are changed before Show.
 */
#include "race/car/CarTest.h"

#include "engine/render/components/Camera.h"
#include "engine/ui/graphics/RawImage.h"
#include "race/builder/car/items/MlTimeline.h"
#include "race/builder/car/physics/ZevoBasicEffects.h"
#include "race/builder/config/BlockSoKinds.h"
#include "race/builder/preview/PreviewCarCtrl.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/level/course/LevelReader.h"

namespace rt::VyRace {
namespace {

TEST_F(CarTest, DrivesAtThePlayersTunedSpeedAndCoastsToAStop) {
    Road();
    GameLuncherEntry::UserRacing->GetRemakeAttrInfo(2001)->MaxSpeed = 9;
    auto& car = Show(Starter);
    EXPECT_EQ(car.GetCarSize(), Vec2(2, 0.5f));
    EXPECT_TRUE(car.CarCtrl().CarPlayer().isFullyGrounded());
    const AudioSource& engine = *car.GetNode().Find("EngineSound")->Get<AudioSource>();
    const float idlePitch = engine.Pitch;

    Go(0.5f);
    EXPECT_TRUE(car.FindInChildren<TrailRenderer>());
    Go(5);
    EXPECT_NEAR(SpeedOf(car), 9, 0.2f);
    EXPECT_NEAR(car.CarCtrl().CarPlayer().getPitchAngle(), 0, 3);
    EXPECT_GT(engine.Pitch, idlePitch + 0.5f);
    Progress().IsTouchDownScooter = false;
    Seconds(10);
    EXPECT_NEAR(SpeedOf(car), 0, 0.1f);
}

TEST_F(CarTest, ASavedTuningOutsideItsRangeIsKeptToIt) {
    Road();
    RaceUserComponent& record = *GameLuncherEntry::UserRacing;
    record.GetRemakeAttrInfo(1001)->Mass = 0;  // as a damaged save has it
    record.GetRemakeAttrInfo(2001)->MaxSpeed = 1e6f;
    // The spring is judged by its effect, unlike the mass and speed, which are compared with the
    // ends of their ranges. At -5 it could not hold the body up, and the wheels would not stay
    // grounded.
    record.GetRemakeAttrInfo(2001)->SusSpring = -5;
    auto& car = Show(Starter);
    const auto body = std::dynamic_pointer_cast<BlockBodySo>(GameSetting::Instance().GetBlockSoById(1001));
    const auto wheel = std::dynamic_pointer_cast<BlockWheelSo>(GameSetting::Instance().GetBlockSoById(2001));
    ASSERT_TRUE(body && wheel);
    EXPECT_EQ(car.CarCtrl().CarBody().bodyMass, body->MassRange.MinValue);
    EXPECT_EQ(car.CarCtrl().CarPlayer().getWheelsMaxSpeed(), wheel->MaxSpeedRange.MaxValue);
    Go(1);
    EXPECT_TRUE(car.CarCtrl().CarPlayer().isFullyGrounded());
}

TEST_F(CarTest, OpponentTakesTheCataloguesValuesAndWaitsForThePlayer) {
    GameLuncherEntry::UserRacing->GetRemakeAttrInfo(2001)->MaxSpeed = 9;
    Road();
    auto& rival = Show<AICarBuilderEntity>(Starter);
    EXPECT_EQ(rival.CarCtrl().CarPlayer().getWheelsMaxSpeed(), rival.BaseProp().Speed);
    EXPECT_EQ(rival.MotorDelta(), 0);

    // Each row is lead, off-screen, motor. The motor weakens as the rival's lead grows, and more
    // so off screen: at a lead of 3 it drops from 0.8 to 0.5. Behind the player it rises above 1,
    // to 1.2 at -5.
    const std::tuple<float, bool, float> cases[] = {{3, false, 0.8f}, {3, true, 0.5f},  {12, true, 0.2f},
                                                    {0, false, 0.9f}, {-1, true, 1.1f}, {-5, true, 1.2f}};
    for (const auto& [lead, isOffScreen, motor] : cases)
        EXPECT_FLOAT_EQ(AICarBuilderEntityFsm::RubberBand(lead, isOffScreen), motor) << lead;
}

TEST_F(CarTest, WheelsAreBornAtRestOnTheirAnchors) {
    const auto& tunings = GameLuncherEntry::UserRacing->Data().BlockRemakeInfoMap;
    // Checked first, since finding 2003 later would prove nothing if the record already had it.
    // The map is held by reference, so it shows the entry added meanwhile.
    ASSERT_FALSE(tunings.contains(2003));
    const auto data = CarBuilderEntityData::From(Blocks({{2003, -2, -1}, {2001, 3, -1}}));
    RaceEntityExtension::ShowCar<AICarBuilderEntity>(*GameLuncherEntry::Entity, data);
    // There is no road here, so the car falls freely, reaching at most about 0.3 * 9.81 = 2.9.
    // Wheels born off their anchors would be pulled by their springs, and so differ in speed from
    // the body or set it turning.
    Seconds(0.3f);
    EXPECT_TRUE(tunings.contains(2003)) << "a rival's wheel gives the player its tuning record";
    const auto* car = GameLuncherEntry::Entity->GetEntity<AICarBuilderEntity>(data->Id());
    ASSERT_EQ(car->CarCtrl().CarWheels().size(), 2u);
    for (const auto& wheel : car->CarCtrl().CarWheels())
        EXPECT_NEAR(wheel->AxleBody().Velocity().y, car->GetCarRigidbody().Velocity().y, 0.01f);
    EXPECT_NEAR(car->GetCarRigidbody().AngularVelocity().x, 0, 0.01f);
}

TEST_F(CarTest, CarWithoutWheelsHasNoTopSpeedToDivideBy) {
    Road();
    auto& car = Show({{4004, 0, 1}});
    Go(1);
    // Without wheels the top speed is 0; a plain division by it would give a value that is not
    // finite and could carry on into the engine's pitch.
    EXPECT_EQ(car.CarCtrl().CarPlayer().getForwardVelocityDelta(), 0);
    EXPECT_TRUE(std::isfinite(car.FindInChildren<AudioSource>()->Pitch));
}

TEST_F(CarTest, BrokenCarFliesApartAndLeavesNothingBehind) {
    Road();
    auto& first = Show(Starter);  // fills the pools of skins and of the wreck's effect
    first.DoBroken();
    Seconds(5);
    Hide(first);
    // Counted after one wreck has filled the pools, so nodes kept for reuse belong to the baseline
    // and a difference is a leak.
    const int nodes = World::Current().NodeCount();
    auto& car = Show(Starter);
    Go(3);
    const Vec3 brokeAt = car.GetPosition();
    car.DoBroken();
    Seconds(1.5f);
    EXPECT_TRUE(car.Fail());
    EXPECT_FALSE(car.GetNode().Find("EngineSound")->Get<AudioSource>()->Mute) << "a wreck idles on";
    EXPECT_NEAR(car.GetPosition().z, brokeAt.z, 0.01f);
    for (const auto& block : car.GetCarBodyTransform().Children()) {
        EXPECT_GT(block->Position().z, brokeAt.z + 3) << block->Name();
        EXPECT_GT(block->Position().y, -1) << block->Name();
    }
    Hide(car);
    EXPECT_EQ(World::Current().NodeCount(), nodes);

    // Hides the car after 0 to 5 frames, to catch it at different stages of loading. The five
    // frames afterwards give a load that was cut short time to clear up before the count.
    for (int frames = 0; frames < 6; ++frames) {
        const auto data = CarBuilderEntityData::From(Blocks(Starter));
        RaceEntityExtension::ShowCar<AICarBuilderEntity>(*GameLuncherEntry::Entity, data);
        Frames(frames);
        GameLuncherEntry::Entity->HideEntity(data->Id());
        Frames(5);
        EXPECT_EQ(World::Current().NodeCount(), nodes) << "hidden after " << frames;
    }
}

TEST_F(CarTest, SpeedUpsStackAndEndTogetherButOnlyOneJumpCounts) {
    Road();
    auto& car = Show(Starter);
    car.AddBuff(std::make_unique<BuffSpeedUp>(3, 0.5f));
    Go(1);
    car.AddBuff(std::make_unique<BuffSpeedUp>(3, 0.5f));
    // This is 3.9 seconds after the first boost and 2.9 after the second. The first alone would
    // have run out at 3, yet both halves still add up to 1. They end together at 4, so at 4.1 the
    // sum is 0.
    Go(2.9f);
    EXPECT_EQ(car.BoostDelta(), 1);
    EXPECT_GT(SpeedOf(car), car.BaseProp().Speed * 1.3f);
    Go(0.2f);
    EXPECT_EQ(car.BoostDelta(), 0);

    // Two jumps arrive in the same frame, one for each wheel. An upward speed of 10 peaks at 100 /
    // 19.62 = 5.1; if the two were added, 20 would reach 20.4.
    for (int wheel = 0; wheel < 2; ++wheel) car.AddBuff(std::make_unique<BuffJump>(Vec3(0, 10, 12)));
    float top = 0;
    const float ground = car.GetPosition().y;
    for (int frame = 0; frame < 120; ++frame, Frames(1)) top = std::max(top, car.GetPosition().y - ground);
    EXPECT_NEAR(top, 10 * 10 / (2 * 9.81f), 0.7f);
}

TEST_F(CarTest, JetPushesAndCoolsDownItsOwnKind) {
    Road();
    auto& car = Show({{3001, -1, 0}, {3001, -2, 0}, {3003, 2, 0}, {2001, -2, -1}, {2001, 2, -1}});
    Go(4);
    const auto& items = car.GetItems();
    ASSERT_EQ(items.size(), 3u);
    car.EffectItem(*items[0]);
    EXPECT_EQ(std::tuple(items[0]->CdProcess(), items[1]->CoolingDown(), items[2]->CoolingDown()), std::tuple(1.f, true, false));
    // Stops 0.1 short of the jet's end, then steps 0.2 to cross it: the flame and the cooldown of
    // the other jet of its kind are both over by then.
    Go(items[0]->Duration() - 0.1f);
    EXPECT_TRUE(items[0]->FindInChildren<ParticleSystem>()->IsPlaying());
    EXPECT_GT(SpeedOf(car), car.BaseProp().Speed * 1.3f);
    Go(0.2f);
    EXPECT_FALSE(items[1]->CoolingDown());
    EXPECT_FALSE(items[0]->FindInChildren<ParticleSystem>()->IsPlaying());

    car.EffectItem(*items[1]);
    // The car is hidden just after its second jet is fired. Nothing is asserted; the seconds that
    // follow simply have to pass without trouble from the jet's unfinished work.
    Hide(car);
    Seconds(5);
}

TEST_F(CarTest, ShortestCarKeepsItsWheelsDownUnderEitherJet) {
    Road();
    for (const int jet : {3001, 3002}) {
        auto& car = Show({{jet, -1, 0}, {2001, 0, -1}, {2001, 1, -1}});
        Go(3);
        car.EffectItem(*car.GetItems().at(0));
        for (int frame = 0; frame < 300; ++frame, Frames(1)) ASSERT_LT(std::abs(car.CarCtrl().CarPlayer().getPitchAngle()), 30) << jet;
        Hide(car);
    }
}

TEST_F(CarTest, WingCarriesTheCarFurtherOverAGap) {
    Road(-10, 50);
    for (const bool hasWing : {false, true}) {
        auto& car = Show(With(Starter, hasWing ? Build{{4004, 0, 1}} : Build{}));
        // Ends at z 65 or after 600 frames, as the car without a wing drops into the gap and may
        // not get that far. One comparison serves both runs: above -1.5 with the wing, not above
        // it without.
        for (int frame = 0; frame < 600 && car.GetPosition().z < 65; ++frame) Go(FrameSeconds);
        EXPECT_EQ(car.GetPosition().y > -1.5f, hasWing) << car.GetPosition().y;
        Hide(car);
    }
}

TEST_F(CarTest, FloatsInWaterAndSwimsWithAPropeller) {
    // The box reaches from y -20 to 0, so the surface is at 0, and with no road the car has just
    // the water to hold it up.
    Place(R"({"SceneItemSlowdownWater": {}, "BoxCollider": {"Center": [0, -10, 0], "Size": [10, 20, 400], "IsTrigger": true}})");
    for (const bool hasPropeller : {false, true}) {
        auto& car = Show(With(Starter, hasPropeller ? Build{{4003, -2, 0}} : Build{}));
        Go(4);
        EXPECT_TRUE(car.InWater());
        EXPECT_GT(car.GetPosition().y, -1.5f);
        EXPECT_NEAR(SpeedOf(car), car.BaseProp().ForceInWater / 15, 1);
        Hide(car);
    }
}

TEST_F(CarTest, RotorClimbsToTheAirSpacesTarget) {
    Road();
    // The space covers z from 20 to 220, so the car has to drive into it first. It is expected to
    // settle about 1 below the target's height of 9.
    Place(R"({"AirSpace": {}, "BoxCollider": {"Center": [0, 10, 120], "Size": [10, 20, 200], "IsTrigger": true},
              "Children": [{"Name": "Target", "Position": [0, 9, 0]}]})");
    auto& car = Show(With(Starter, {{4005, 0, 1}}));
    Go(12);
    EXPECT_NEAR(car.GetPosition().y, 8, 0.7f);
    EXPECT_GT(SpeedOf(car), 4);
}

TEST_F(CarTest, HandbrakeHoldsItOnAPlatformUntilItDrives) {
    Body& platform =
        *Place(R"({"Position": [0, -0.5, 0], "PlatformItem": {}, "Body": {"IsKinematic": true}, "BoxCollider": {"Size": [4, 1, 80]}})")
             .Get<Body>();
    auto& car = Show(Starter);
    const float start = car.GetPosition().z;
    // The subscription has to live to the end of the test, or the platform would stop. The
    // platform starts at z 0, so a car that is carried along keeps the distance it had at the
    // start.
    const Subscription mover =
        World::Current().BeforeFixedStep.Subscribe([&] { platform.MovePosition(platform.Position() + Vec3(0, 0, 0.04f)); });
    Seconds(4);
    EXPECT_TRUE(car.CarCtrl().CarPlayer().getHandbrake());
    EXPECT_NEAR(car.GetPosition().z - platform.Position().z, start, 0.6f);
    Go(1);
    EXPECT_GT(SpeedOf(car), 4);
}

TEST_F(CarTest, TrappedCarIsNoticedAndMovedToTheNextCheckpoint) {
    Road();
    Place(R"({"Position": [0, 5, 6], "BoxCollider": {"Size": [4, 10, 1]}})");
    Place(R"({"Position": [0, 0.8, 20], "SafePoint": {}})");
    LevelReader::Instance().SafePoints = {World::Current().FindAll<SafePoint>().back()};
    std::vector<bool> verdicts;
    const Subscription listener = GameLuncherEntry::Event->Subscribe<CarTrappedEventArgs>(
        [&](const CarTrappedEventArgs& verdict) { verdicts.push_back(verdict.IsTrapped); });
    auto& car = Show(With(Starter, {{5001, 2, 0}}));
    Seconds(10);
    EXPECT_TRUE(verdicts.empty());
    Go(12);
    ASSERT_FALSE(verdicts.empty());
    EXPECT_TRUE(verdicts.back());

    car.MoveToNearestSafePoint();
    // The body's lowest point goes to the safe point's height: with a minimum of -0.5, for
    // example, the car's origin would lie at 1.3.
    EXPECT_LT(glm::distance(car.GetPosition(), Vec3(Lane, 0.8f - car.CarCtrl().CarBodyMinY(), 20)), 0.01f);
    Go(10);
    // Driving freely again withdraws the verdict, and does so a single time.
    EXPECT_EQ(std::ranges::count(verdicts, false), 1);
    EXPECT_NEAR(SpeedOf(car), car.BaseProp().Speed, 0.3f);
}

TEST_F(CarTest, StuckDetectionHearsOnlyHeldTimeAndKeepsItsWindowAcrossARelease) {
    Road();
    Place(R"({"Position": [0, 5, 6], "BoxCollider": {"Size": [4, 10, 1]}})");
    int verdicts = 0;
    const Subscription listener = GameLuncherEntry::Event->Subscribe<CarTrappedEventArgs>([&](const auto&) { ++verdicts; });
    // Seconds of holding "go" against the wall until the first verdict.
    const auto heldUntilTrapped = [&](float releasedAfter) {
        auto& car = Show(With(Starter, {{5001, 2, 0}}));
        verdicts = 0;
        float held = 0;
        for (; verdicts == 0 && held < 20; held += FrameSeconds) {
            // The held time grows in float steps, so the moment is matched to within half a frame,
            // which keeps the release to one frame. With -1 the distance starts at 1 and grows, so
            // that run has no release.
            if (std::abs(held - releasedAfter) < FrameSeconds / 2) {
                Progress().IsTouchDownScooter = false;
                Seconds(8);
                EXPECT_EQ(verdicts, 0) << "no time passes for it while the screen is released";
            }
            Go(FrameSeconds);
        }
        Progress().IsTouchDownScooter = false;
        Hide(car);
        return held;
    };
    const float straight = heldUntilTrapped(-1);
    EXPECT_LT(straight, 10);
    // The 2.5 seconds held before the release still count and the 8 seconds released do not, so
    // the held total matches that of the unbroken run.
    EXPECT_NEAR(heldUntilTrapped(2.5f), straight, 0.2f);
}

TEST_F(CarTest, CoinPaysOnceAndTheFinishParksTheCar) {
    Road();
    Place(R"({"Position": [0, 1, 10], "Gold": {}, "BoxCollider": {"Size": [1, 6, 1], "IsTrigger": true}})");
    Place(R"({"Position": [0, 1, 20], "CompleteTrigger": {}, "BoxCollider": {"Size": [4, 6, 1], "IsTrigger": true}})");
    int parked = 0;
    const Subscription listener = GameLuncherEntry::Event->Subscribe<ParkOnCompleteLevelEventArgs>([&](const auto&) { ++parked; });
    const int gold = GameLuncherEntry::UserRacing->GetGold();
    auto& car = Show(Starter);
    Go(6);
    EXPECT_EQ(GameLuncherEntry::UserRacing->GetGold() - gold, GameSetting::Instance().Setting().GoldScaleInLevel);
    EXPECT_TRUE(car.ArrivedEnding);
    EXPECT_EQ(parked, 1);
}

TEST_F(CarTest, PreviewsReuseTheHighestFreeSlotAndLeaveNothingBehind) {
    auto& previews = PreviewCarCtrl::Instance();
    EntityComponent& entities = *GameLuncherEntry::Entity;
    const std::size_t shown = entities.GetAllLoadedEntities().size();
    const auto load = [&] { return previews.LoadCar(nullptr, Blocks(Starter), Vec3(0), Vec3(0), true); };
    const auto first = load(), second = load();
    Frames(10);
    EXPECT_GT(entities.GetAllLoadedEntities().size(), shown + 8);
    // The first preview is unloaded twice and a null one once; neither may upset the slots or the
    // entity count checked below.
    for (const auto& preview : {first, second, first}) previews.Unload(preview);
    previews.Unload(nullptr);

    const auto third = load();
    while (!entities.HasEntity(third->EntityId)) Frames(1);
    EXPECT_EQ(entities.GetEntity(third->EntityId)->GetNode().Position().y, 1100);
    previews.Unload(third);
    Frames(10);
    EXPECT_EQ(entities.GetAllLoadedEntities().size(), shown);
}

TEST(MlTimelineTest, TheStepThatCompletesAStretchCountsTowardsTheNext) {
    std::string calls;
    MlTimeline timeline;
    for (const char name : {'a', 'b'}) timeline.Append({1, [&] { calls += '!'; }, [&, name] { calls += name; }});
    // Nine steps of 0.25. The fourth completes a at 1.0 and also counts as 0.25 for b, which
    // therefore needs just three calls and ends on the seventh step; the last two steps call
    // nothing.
    for (int step = 0; step < 9; ++step) timeline.Update(0.25f);
    EXPECT_EQ(calls, "aaaa!bbb!");
    EXPECT_TRUE(timeline.Complete());
}

}  // namespace
}  // namespace rt::VyRace
