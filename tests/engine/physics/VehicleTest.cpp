/*
 * Puts whole assemblies of jointed bodies through long runs: wheeled cars on springs, cars welded
 * from crates, and a wall of bricks. The rigs build them, and the tests set speeds, forces or
 * joints and then read positions against sums done by hand. FastCarTest repeats one drive for
 * several wheel counts and road surfaces. The last test stands apart from the fixtures because it
 * needs to create and destroy the engine itself, twice.
 */
#include "support/EngineTest.h"
#include "support/PhysicsRigs.h"

namespace rt::rigs {
namespace {

class VehicleTest : public EngineTest {};

// Wheels goes straight to the car rig, and IsMesh chooses between one long mesh and separate boxes
// for the road.
struct Course {
    int Wheels;
    bool IsMesh;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Course. Without it a
// failure would show the parameter as raw bytes.
void PrintTo(const Course& course, std::ostream* out) { *out << course.Wheels << " wheels on " << (course.IsMesh ? "a mesh" : "boxes"); }

class FastCarTest : public EngineTest, public testing::WithParamInterface<Course> {};

TEST_P(FastCarTest, ReachesFiftyOverSeamsWithoutBumps) {
    if (GetParam().IsMesh) {
        Spawn(
            R"({"MeshCollider": {"Model": [{"box": [8, 2, 5], "round": 0, "at": [0, -1, -10], "repeat": {"count": 200, "step": [0, 0, 5]}}]}})");
    } else {
        // The same road as the mesh: 200 slabs of 5 with their tops at 0, reaching z 987.5. At 51
        // the car covers at most 714 in 14 seconds, so it cannot run off the end.
        for (int slab = 0; slab < 200; ++slab) Box({0, -1, slab * 5 - 10}, {8, 2, 5});
    }
    auto& car = WheeledCar::Make(GetParam().Wheels, {0, 1.5f, 0});
    // The car is dropped in and must settle first, or its landing would count towards the highest
    // point.
    Seconds(2);
    car.Speed = 51;
    float highest = 0;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        Frames(1);
        // Looked at every frame, since a bump at a seam is over in a moment. An axle on flat road
        // stands exactly a radius high.
        for (const Body* axle : car.Axles) highest = std::max(highest, axle->Position().y - WheeledCar::Radius);
    }
    EXPECT_GT(car.Chassis->Velocity().z, 50);
    EXPECT_LT(highest, 0.01f);
    for (const Body* axle : car.Axles) EXPECT_NEAR(axle->Position().x, 0, 0.01f);
    EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Courses, FastCarTest, testing::Values(Course{2, false}, Course{6, false}, Course{2, true}, Course{6, true}),
                         [](const auto& info) {
                             // Test names must be unique and made of letters and digits, so the
                             // fields are run together, as in 2WheelsMesh.
                             return fmt::format("{}Wheels{}", info.param.Wheels, info.param.IsMesh ? "Mesh" : "Boxes");
                         });

TEST_F(VehicleTest, LandsADropAndSagsByItsWeight) {
    Floor();
    for (const int wheels : {2, 6}) {
        // The first car stays in the world, so the second is set down at x 12 rather than 4.
        auto& car = WheeledCar::Make(wheels, {wheels * 2, 11.5f, 0});
        Seconds(8);
        // The springs share the weight equally, so each gives way by weight / (stiffness *
        // wheels); six wheels sag a third as far as two.
        const float expected = WheeledCar::BodyMass * -Physics::Gravity.y / (WheeledCar::Stiffness * wheels);
        for (const Body* axle : car.Axles) {
            EXPECT_NEAR(axle->Position().y, WheeledCar::Radius, 0.01f);
            // Drop less the present height of chassis over axle is how far the spring has been
            // pressed in.
            EXPECT_NEAR(WheeledCar::Drop - (car.Chassis->Position().y - axle->Position().y), expected, expected * 0.05f) << wheels;
        }
    }
}

TEST_F(VehicleTest, DoesNotPassAThinWallAtAHundred) {
    Floor();
    Box({0, 10, 30}, {100, 20, 0.2f});
    for (int start = 0; start < 8; ++start) {
        // The starts differ by 0.27 along z so that the cars meet the wall at different points
        // within a step. At 100 a step covers 2, ten times the wall's thickness.
        auto& car = WheeledCar::Make(start % 2 ? 2 : 6, {start * 3, 1.5f, start * 0.27f});
        // The parts all get the same speed, or the joints would spend the first moments dragging
        // the rest along.
        for (Body* body : car.GetNode().FindAllInChildren<Body>()) body->SetVelocity({0, 0, 100});
        Seconds(1.5f);
        for (const Body* body : car.GetNode().FindAllInChildren<Body>()) EXPECT_LT(body->Position().z, 30) << start;
    }
}

TEST_F(VehicleTest, KinematicPlatformCarriesOnlyABrakedCar) {
    for (const bool isBraked : {true, false}) {
        const float x = isBraked ? 0 : 10;
        Body& platform = Crate({x, -0.5f, 0}, 1, {4, 1, 40});
        platform.SetKinematic(true);
        auto& car = WheeledCar::Make(2, {x, 1.5f, 0});
        // A frozen axle cannot roll, so only friction decides whether the car goes along.
        for (Body* axle : car.Axles) axle->SetFrozen(isBraked ? Freeze::RotationX : Freeze::None);
        Seconds(5);
        ASSERT_TRUE(car.Chassis->IsSleeping());
        const Subscription mover =
            World::Current().BeforeFixedStep.Subscribe([&] { platform.MovePosition(platform.Position() + Vec3(0, 0.01f, 0.04f)); });
        // 150 steps of 0.04 carry the platform 6 forward and 1.5 up. The free wheels roll as it
        // slides away beneath them, but that car must still be lifted.
        Seconds(3);
        EXPECT_NEAR(platform.Position().z, 6, 0.05f);
        // Half the platform's thickness plus the wheel's radius makes 1.
        EXPECT_NEAR(car.Axles[0]->Position().y, platform.Position().y + 1, 0.02f);
        EXPECT_EQ(car.Chassis->Position().z > 5.5f, isBraked) << car.Chassis->Position().z;
    }
}

TEST_F(VehicleTest, WeldedCarsRamEachOtherAndStayRigid) {
    Floor();
    const auto left = WeldedCar({0, 0.5f, -10});
    Node& mirror = NodeAt({0, 0, 10});
    const auto right = WeldedCar({0, 0.5f, 10}, &mirror);
    Frames(2);
    // Turning the parent half round swings part 4 from z 14 to 6, so the two cars face each other.
    // The joints already exist and must follow.
    mirror.SetLocalRotation(FromEuler({0, 180, 0}));
    EXPECT_NEAR(right[4]->Position().z, 6, 1e-3f);

    for (int frame = 0; frame < 120; ++frame) {
        for (Body* part : left) part->AddForce({0, 0, 300});
        for (Body* part : right) part->AddForce({0, 0, -300});
        Frames(1);
        for (const auto& car : {left, right}) {
            for (const Body* part : car) {
                // Undoing the first part's turn leaves each part at whole-number offsets. The
                // distance to the rounded offset is therefore how far the weld has given.
                const Vec3 local = glm::conjugate(car[0]->Rotation()) * (part->Position() - car[0]->Position());
                ASSERT_LT(glm::distance(local, glm::round(local)), 1e-3f);
            }
        }
    }
    // Unit crates nose to nose have their centres 1 apart; less would mean that the cars had sunk
    // into each other.
    EXPECT_NEAR(right[4]->Position().z - left[4]->Position().z, 1, 0.05f);
}

TEST_F(VehicleTest, RemovingAJointDropsExactlyWhatItHeld) {
    Floor();
    const auto car = WeldedCar({0, 0.5f, 0});
    // The arm hangs in the air with only its shoulder to hold it, and the hand hangs from the arm.
    Body& arm = Crate({0, 4.5f, 5.1f});
    Body& hand = Crate({0, 4.5f, 6.1f});
    auto& shoulder = arm.GetNode().Add<FixedJoint>();
    shoulder.SetConnectedBody(car.back());
    hand.GetNode().Add<FixedJoint>().SetConnectedBody(&arm);
    // Breaks a joint elsewhere in the car, which must leave the arm and hand where they are.
    car[12]->Get<FixedJoint>()->Break();
    Seconds(1);
    EXPECT_NEAR(hand.Position().y, 4.5f, 0.01f);

    shoulder.Break();
    Seconds(2);
    EXPECT_NEAR(arm.Position().y, 0.5f, 0.01f);
    EXPECT_NEAR(glm::distance(arm.Position(), hand.Position()), 1, 1e-3f);
    // The division is between integers: parts 0 to 4 lie at 0.5, 5 to 9 at 1.5, and so on.
    for (std::size_t index = 0; index < car.size(); ++index) EXPECT_NEAR(car[index]->Position().y, 0.5f + index / 5, 0.01f);
}

TEST_F(VehicleTest, PiecesOfASpinningWeldKeepTheirOwnMotion) {
    Body& a = Crate({0, 0, -2});
    Body& b = Crate({0, 0, 2});
    auto& joint = a.GetNode().Add<FixedJoint>();
    joint.SetConnectedBody(&b);
    for (Body* body : {&a, &b}) body->SetUseGravity(false);
    a.AddForce({0, 4, 0}, ForceMode::Impulse);
    Frames(3);
    const Vec3 before = a.Velocity();
    EXPECT_NEAR((a.Velocity() + b.Velocity()).y, 4, 1e-3f);
    // The pair moves at 4 / 2 = 2 and turns at about 0.96, which adds 1.92 at the struck end, 2
    // from the middle: about 3.92. Once parted, the piece must keep this and not the pair's mean.
    EXPECT_GT(before.y, 3.8f);
    joint.Break();
    Seconds(1);
    EXPECT_LT(glm::distance(a.Velocity(), before), 1e-4f);
}

TEST_F(VehicleTest, MovingAParentCarriesAMovingCarWithItsJoints) {
    Floor();
    auto& car = WheeledCar::Make(2, {0, 1.5f, 0});
    car.Speed = 10;
    // 182 frames hold about 151.7 steps, so the move comes between two steps rather than just
    // after one.
    Frames(182);
    const Vec3 before = car.Chassis->Position();
    car.GetNode().SetPosition(car.GetNode().Position() + Vec3(0, 0, 500));
    EXPECT_NEAR(car.Chassis->Position().z, before.z + 500, 1e-3f);
    Seconds(1);
    // The car keeps its speed through the jump: 500 moved and 10 driven.
    EXPECT_NEAR(car.Chassis->Position().z, before.z + 510, 0.3f);
    EXPECT_NEAR(car.Chassis->Position().y, before.y, 0.02f);
}

TEST_F(VehicleTest, WallSleepsUntilACarHitsIt) {
    Floor();
    const auto bricks = BrickWall(20);
    Seconds(4);
    EXPECT_TRUE(std::ranges::all_of(bricks, &Body::IsSleeping));
    EXPECT_NEAR(bricks.back()->Position().y, 3.75f, 0.02f);
    WheeledCar::Make(2, {0, 1.5f, 0}).Speed = 15;
    Seconds(5);
    EXPECT_LT(bricks[37]->Position().y, 3);
    for (const Body* brick : bricks) EXPECT_GT(brick->Position().y, 0.2f);
}

TEST(RepeatedRunTest, IsBitIdentical) {
    // Each run has its own engine, gone before the other begins, so nothing can carry over.
    const auto run = [] {
        Engine engine;
        Floor();
        BrickWall(12);
        WheeledCar::Make(6, {0, 3, 0}).Speed = 20;
        for (int frame = 0; frame < 200; ++frame) engine.Step(1.f / 60);
        std::vector<Pose> poses;
        for (const Body* body : World::Current().FindAll<Body>()) poses.push_back({body->Position(), body->Rotation()});
        return poses;
    };
    // The comparison is exact, so the order in which bodies are found has to repeat as well as
    // their poses.
    EXPECT_TRUE(run() == run());
}

}  // namespace
}  // namespace rt::rigs
