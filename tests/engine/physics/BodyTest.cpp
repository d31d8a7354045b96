/*
 * Drives rigid bodies through the engine's loop and checks them against figures worked out by
 * hand. A test typically builds a floor, crates or boxes, lets them settle, changes one thing and
 * steps on. Physics runs 50 steps a second under 60 frames a second, so waits are given in frames
 * or seconds while hook calls are counted in steps. Listener sits on a node and records the hooks
 * called during those steps. Much here concerns bodies that have fallen asleep: what must still be
 * reported about them, and what has to wake them.
 */
#include "engine/core/runtime/Time.h"
#include "engine/physics/colliders/WheelCollider.h"
#include "support/EngineTest.h"
#include "support/PhysicsRigs.h"

namespace rt::rigs {
namespace {

/// Counts what its node is told.
struct Listener : Component {
    // Enters, Stays and Exits are shared by trigger and collision hooks, so a test that reads them
    // should bring about one kind only.
    int Enters = 0, Stays = 0, Exits = 0;
    // Written by the stay hook alone: it stays zero until a touch has lasted, then holds the
    // latest normal.
    Vec3 Normal{0};
    Handle<Collider> Other;
    bool DeactivatesOther = false;

    void OnTriggerEnter(Collider& other) override {
        ++Enters;
        // Switches the other node off from inside the hook, while the step's remaining reports may
        // still be waiting.
        if (DeactivatesOther) other.GetNode().SetActive(false);
    }
    void OnTriggerStay(Collider& /*other*/) override { ++Stays; }
    void OnTriggerExit(Collider& /*other*/) override { ++Exits; }
    void OnCollisionEnter(const Collision& collision) override {
        ++Enters;
        Other = &collision.Other;
    }
    void OnCollisionStay(const Collision& collision) override {
        ++Stays;
        // Takes the first contact only, so a stay must arrive with at least one.
        Normal = collision.Contacts.front().Normal;
    }
    void OnCollisionExit(const Collision& /*collision*/) override { ++Exits; }
};

class BodyTest : public EngineTest {
protected:
    // Gravity and angular damping are off so that a speed or spin, once given, is still there to
    // be measured several frames later.
    static Body& Floating(Vec3 position, float mass = 1) {
        Body& body = Crate(position, mass);
        body.SetUseGravity(false);
        body.SetAngularDamping(0);
        return body;
    }
};

TEST_F(BodyTest, EachForceModeActsForOneStep) {
    // A solid cube of side 1 has an inertia of mass / 6 about its centre, here 4 / 6.
    constexpr float Mass = 4, Step = Time::FixedDelta, Inertia = Mass / 6;
    // Expected speed and spin for a push of 1. Force is spread over one step and divided by mass:
    // 0.02 / 4 = 0.005. Impulse drops the step, Acceleration drops the mass, and VelocityChange
    // drops both.
    const std::tuple<ForceMode, float, float> cases[] = {{ForceMode::Force, Step / Mass, Step / Inertia},
                                                         {ForceMode::Acceleration, Step, Step},
                                                         {ForceMode::Impulse, 1 / Mass, 1 / Inertia},
                                                         {ForceMode::VelocityChange, 1, 1}};
    float x = 0;
    for (const auto& [mode, speed, spin] : cases) {
        // Each mode gets its own place 10 further along, so bodies from earlier rounds are never
        // touched.
        Body& pushed = Floating({x += 10, 0, 0}, Mass);
        pushed.AddForce(Axis::Forward, mode);
        pushed.AddTorque(Axis::Up, mode);
        Body& flicked = Floating({x, 10, 0}, Mass);
        flicked.AddForceAt(Axis::Forward, {x, 10.5f, 0}, mode);
        // Ten frames hold about eight steps, so a push that was not cleared after its first step
        // would show up as several times the speed.
        Frames(10);
        EXPECT_NEAR(pushed.Velocity().z, speed, speed * 0.01f);
        EXPECT_NEAR(pushed.AngularVelocity().y, spin, spin * 0.01f);
        // The push lands 0.5 above the centre, so the struck point also gains from the spin: 0.5 *
        // 0.5 / (mass / 6) = 1.5 / mass on top of 1 / mass, hence 2.5 times the speed. This holds
        // in the modes without mass too, so the offset push has to be scaled by mass before its
        // torque is taken.
        EXPECT_NEAR(flicked.VelocityAt(flicked.Position() + Vec3(0, 0.5f, 0)).z, speed * 2.5f, speed * 0.03f);
    }
}

TEST_F(BodyTest, ExplosionFadesWithDistance) {
    Body& near = Floating({0, 1.5f, 0});
    Body& far = Floating({0, -5, 0});
    for (Body* body : {&near, &far}) body->AddExplosionForce(1000, Vec3(0), 2);
    Frames(10);
    // The distance counts to the crate's nearest face, not its centre: the face is at 1, half of
    // the radius 2, so half of the force is left. Over one step that gives 1000 * 0.5 * 0.02 = 10
    // for a mass of 1.
    EXPECT_NEAR(near.Velocity().y, 1000 * 0.5f * Time::FixedDelta, 0.01f);
    // Its top face is at -4.5, beyond the radius, so it must get exactly nothing.
    EXPECT_EQ(far.Velocity(), Vec3(0));
}

TEST_F(BodyTest, ContactsAreReportedToBothSidesAlsoAtRest) {
    auto& floor = Floor().GetNode().Add<Listener>();
    Body& crate = Crate({0, 0.6f, 0});
    auto& own = crate.GetNode().Add<Listener>();
    Seconds(2);
    ASSERT_TRUE(crate.IsSleeping());
    // Drops the stays counted while the crate was landing, leaving one second of pure sleep: 50
    // steps, 50 calls.
    own.Stays = 0;
    Seconds(1);
    EXPECT_NEAR(own.Stays, 50, 1);
    EXPECT_EQ(own.Enters, 1);
    EXPECT_EQ(own.Other, floor.Get<Collider>());
    // Each side is given the normal pointing towards itself, so the crate sees up and the floor
    // sees down.
    EXPECT_NEAR(own.Normal.y, 1, 1e-3f);
    EXPECT_NEAR(floor.Normal.y, -1, 1e-3f);

    // Taking the support away must both end the touch and wake the sleeper. A second of free fall
    // is about 4.9, from 0.5 to well below -3.
    floor.Get<Collider>()->SetEnabled(false);
    Seconds(1);
    EXPECT_EQ(own.Exits, 1);
    EXPECT_LT(crate.Position().y, -3);
}

// The benchmark tells a change in the work from a slower machine by these counts.
TEST_F(BodyTest, WorkCountsWhatMovesAndTouchesInEachSubstep) {
    Floor();
    Body& crate = Crate({0, 3, 0});
    // The counters run on, so the work of a span is the difference between two readings.
    const auto during = [this](float seconds) {
        const PhysicsWork before = Physics::Work();
        Seconds(seconds);
        return Physics::Work() - before;
    };
    // In 0.3 seconds the crate falls about 0.44 of the 2.5 to the floor, so no contact can have
    // been made yet.
    const PhysicsWork falling = during(0.3f);
    EXPECT_GE(falling.Substeps, 3u * 15);
    // One body moves, so it is counted once in each substep.
    EXPECT_EQ(falling.MovingBodies, falling.Substeps);
    EXPECT_EQ(falling.Contacts, 0u);

    const PhysicsWork landing = during(2);
    ASSERT_TRUE(crate.IsSleeping());
    EXPECT_GE(landing.Contacts, 4u);
    // The span ends with the crate asleep, and those substeps add no moving body.
    EXPECT_LT(landing.MovingBodies, landing.Substeps);

    const PhysicsWork resting = during(1);
    // Substeps go on being counted while everything sleeps; only the work within them falls to
    // nothing.
    EXPECT_GE(resting.Substeps, 3u * 50);
    EXPECT_EQ(resting.MovingBodies, 0u);
    EXPECT_EQ(resting.Contacts, 0u);
}

// Until then nothing on either node has a stay hook, so the touch has gone unreported for a while.
TEST_F(BodyTest, AListenerAddedToATouchAtRestHearsItStay) {
    Collider& floor = Floor();
    Body& crate = Crate({0, 0.6f, 0});
    Seconds(2);
    ASSERT_TRUE(crate.IsSleeping());
    auto& above = crate.GetNode().Add<Listener>();
    auto& below = floor.GetNode().Add<Listener>();
    Seconds(1);
    EXPECT_NEAR(above.Stays, 50, 1);
    EXPECT_NEAR(below.Stays, 50, 1);
    // The touch began before the listener came, so its start must not be reported late.
    EXPECT_EQ(above.Enters, 0);
}

TEST_F(BodyTest, EachColliderEntersATriggerButACoinPaysOnce) {
    Body& car = Floating({0, 0, -5});
    // The boxes sit on child nodes without bodies, which gives the car three colliders in all.
    for (const float y : {1.f, 2.f}) Box({0, y, -5}, Vec3(1), &car.GetNode());
    auto& driver = car.GetNode().Add<Listener>();
    auto& gate = Box({0, 0, 0}, {2, 10, 0.1f});
    gate.SetTrigger(true);
    auto& judge = gate.GetNode().Add<Listener>();
    // At 80 the car covers 1.6 in a step, while a unit box overlaps the thin gate over a length of
    // 1.1. Looking once a step could miss the crossing.
    car.SetVelocity({0, 0, 80});
    Seconds(0.25f);
    EXPECT_EQ(std::tuple(judge.Enters, judge.Exits, driver.Enters, driver.Exits), std::tuple(3, 3, 3, 3));

    // The three boxes reach the gate abreast. The first enter switches it off, and the other two
    // must then go unreported even if found in the same step: 3 + 1 = 4.
    driver.DeactivatesOther = true;
    gate.GetNode().SetPosition({0, 0, 30});
    Seconds(0.5f);
    EXPECT_EQ(driver.Enters, 4);
}

TEST_F(BodyTest, LayersAndIgnoredPairsLetThingsThrough) {
    auto& floor = Floor();
    floor.GetNode().SetLayer(*Layers::Find("Wheel"));
    Body& stays = Crate({0, 0.5f, 0});
    Body& onLayer = Crate({3, 0.5f, 0});
    Body& ignored = Crate({6, 0.5f, 0});
    Seconds(2);
    // The crates have had time to settle, so both changes must also end a touch that already
    // exists, not just prevent new ones.
    onLayer.GetNode().SetLayer(*Layers::Find("Wheel"));
    Physics::IgnoreCollision(floor, *ignored.Get<Collider>());
    Seconds(1.5f);
    EXPECT_NEAR(stays.Position().y, 0.5f, 0.01f);
    EXPECT_LT(onLayer.Position().y, -3);
    EXPECT_LT(ignored.Position().y, -3);
}

// The shapes are kept in their order along the course from one step to the next: a body still meets the one ahead while
// others pass that one the other way, and some come and go.
TEST_F(BodyTest, ABodyMeetsTheOneAheadWhileOthersPassIt) {
    std::vector<Body*> passing;
    // They travel 3 to the side of the runner's line, so they change places with it in the order
    // along z but never touch it.
    for (int crate = 0; crate < 10; ++crate) passing.push_back(&Floating({3, 5, 32 + 2.f * static_cast<float>(crate)}));
    Body& ahead = Floating({0, 5, 30});
    Body& runner = Floating({0, 5, -5});
    Seconds(1);
    ASSERT_TRUE(ahead.IsSleeping());
    runner.SetVelocity({0, 0, 12});
    for (Body* crate : passing) crate->SetVelocity({0, 0, -12});
    Seconds(1);
    // One crate leaves and another appears while the runner is still on its way, so the kept order
    // has to take both in.
    passing[4]->GetNode().Destroy();
    Floating({-3, 5, 21});
    // The faces start 34 apart, which takes about 2.8 seconds at 12. The hit falls inside this
    // wait, and without it the runner would end at 37, past the other.
    Seconds(2.5f);
    EXPECT_LT(runner.Position().z, ahead.Position().z - 0.9f);
    EXPECT_GT(ahead.Velocity().z, 1);
}

TEST_F(BodyTest, ColliderGoesToTheNearestBody) {
    Floor();
    Body& holder = Floating({0, 5, 0});
    Node& part = Box({0, 5, 2}, Vec3(1), &holder.GetNode()).GetNode();
    // Two equal boxes at z 0 and 2 balance at 1, and this must be true before any step has run.
    EXPECT_NEAR(holder.WorldCenterOfMass().z, 1, 1e-4f);
    // The box now belongs to this nearer body, so the holder's centre goes back to 0 and the part
    // falls on its own.
    part.Add<Body>();
    holder.SetVelocity({1, 0, 0});
    Seconds(2);
    EXPECT_NEAR(holder.WorldCenterOfMass().z, 0, 1e-4f);
    // The holder has drifted 2 along x by now; a part with its own body is not carried along by
    // it.
    EXPECT_LT(glm::distance(part.Position(), Vec3(0, 0.5f, 2)), 0.02f);
}

// A body at rest is left alone until it is stirred; reading its pose would catch it up, so only its node is read here.
TEST_F(BodyTest, ABodyAtRestIsStirredByItsNodeAByNodeAboveAndAPush) {
    struct Stir {
        const char* Name;
        std::function<void(Node& holder, Body& crate)> Act;
        float X, LeastY;  ///< where its node stands a second later
    };
    const Stir stirs[] = {
        {"own node moved",
         [](Node&, Body& crate) {
             crate.GetNode().SetPosition({2, 3, 0});
         },
         2, 0.45f},
        {"node above moved",
         [](Node& holder, Body&) {
             holder.SetPosition({-2, 3, 0});
         },
         -2, 0.45f},
        {"pushed",
         [](Node&, Body& crate) {
             crate.AddForce({0, 20, 0}, ForceMode::VelocityChange);
         },
         0, 3},
    };
    Floor();
    for (const Stir& stir : stirs) {
        Node& holder = NodeAt(Vec3(0));
        Body& crate = Crate({0, 0.5f, 0}, 1, Vec3(1), &holder);
        Seconds(2);
        ASSERT_TRUE(crate.IsSleeping()) << stir.Name;
        stir.Act(holder, crate);
        // The moved crates need up to 0.8 seconds to fall back and rest at 0.5. The pushed one is
        // looked at after 20 frames, when it is near 20 / 3 - 0.5 = 6.1 and still in the air.
        Frames(stir.LeastY > 1 ? 20 : 60);
        const Vec3 shown = crate.GetNode().Position();
        EXPECT_NEAR(shown.x, stir.X, 1e-3f) << stir.Name;
        EXPECT_GT(shown.y, stir.LeastY) << stir.Name;
        EXPECT_LT(shown.y, stir.LeastY > 1 ? 30 : 0.55f) << stir.Name;
        // The next crate starts from the same spot, so this one has to be gone first.
        holder.Destroy();
        Frames(1);
    }
}

// A collider at rest is passed over as well, until it or its node changes; each crate's is on a node below its body's.
TEST_F(BodyTest, AColliderAtRestTakesUpALayerAMaterialAndAListenerAboveIt) {
    auto& floor = Floor();
    floor.GetNode().SetLayer(*Layers::Find("Wheel"));
    const auto restingCrate = [](float x) {
        Body& crate = NodeAt({x, 0.5f, 0}).Add<Body>();
        Box({x, 0.5f, 0}, Vec3(1), &crate.GetNode());
        return &crate;
    };
    Body* relayered = restingCrate(-20);
    Body* slippery = restingCrate(0);
    Body* heard = restingCrate(20);
    Seconds(2);
    ASSERT_TRUE(relayered->IsSleeping() && slippery->IsSleeping() && heard->IsSleeping());

    relayered->FindInChildren<Collider>()->GetNode().SetLayer(*Layers::Find("Wheel"));
    // Minimum lets the floor's 0 win over whatever friction the crate has.
    floor.SetMaterial({.Friction = 0, .Combine = PhysicsMaterial::Mix::Minimum});
    slippery->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    auto& listener = heard->GetNode().Add<Listener>();
    Seconds(1);
    EXPECT_LT(relayered->Position().y, -1);
    // Without friction it slides 3 in the second.
    EXPECT_GT(slippery->Position().z, 2.5f);
    EXPECT_NEAR(listener.Stays, 50, 1);
}

TEST_F(BodyTest, SceneryMovedByItsNodeLiftsWithoutThrowing) {
    Node& stage = Box({0, -0.5f, 0}, {4, 1, 4}).GetNode();
    Body& crate = Crate({0, 0.5f, 0});
    Seconds(2);
    for (int frame = 1; frame <= 90; ++frame) {
        // A rise of 1 / 30 a frame is 2 a second. The margin leaves room for the crate lagging by
        // a step or so, but not for a hop.
        stage.SetPosition({0, frame / 30.f - 0.5f, 0});
        Frames(1);
        ASSERT_NEAR(crate.Position().y, stage.Position().y + 1, 0.12f) << frame;
    }
}

TEST_F(BodyTest, NodeIsDrawnEvenlyBetweenSteps) {
    Body& body = Floating(Vec3(0));
    body.SetVelocity({0, 0, 6});
    Frames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.GetNode().Position().z;
        Frames(1);
        // A step moves the body 0.12, and one frame in six has no new step. Blending between steps
        // turns that into an even 6 / 60 = 0.1 each frame.
        EXPECT_NEAR(body.GetNode().Position().z - before, 0.1f, 1e-3f);
    }
}

TEST_F(BodyTest, RayFindsTheNearestColliderOnItsLayers) {
    Box(Vec3(0), Vec3(2));
    auto& trigger = Box({0, 0, 5}, Vec3(2));
    trigger.SetTrigger(true);
    Body& target = Floating({0, 0, 10});
    target.GetNode().SetLayer(19);

    // The ray starts inside the box at the origin, which is not reported. The first hit is the
    // trigger's near face, at 5 - 1 = 4.
    const auto first = Physics::Raycast(Vec3(0), Axis::Forward);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->HitCollider, &trigger);
    EXPECT_EQ(std::pair(first->Distance, first->Normal), std::pair(4.f, -Axis::Forward));
    EXPECT_EQ(Physics::Raycast(Vec3(0), Axis::Forward, 20, LayerMask::All, Physics::Triggers::Ignore).value().HitBody, &target);
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Axis::Forward, 9, LayerMask::Of({19})));
    // Brings the near face from 9.5 to 7.5, within the range of 9. No step runs in between, so the
    // query has to take in the new node position itself.
    target.GetNode().SetPosition({0, 0, 8});
    EXPECT_TRUE(Physics::Raycast(Vec3(0), Axis::Forward, 9, LayerMask::Of({19})));
    // The point is clamped to the bounds on each axis: 9 becomes 1, 0.5 stays, 0 becomes 4.
    EXPECT_EQ(trigger.ClosestPointOnBounds({9, 0.5f, 0}), Vec3(1, 0.5f, 4));
}

TEST_F(BodyTest, RayWheelsHoldUpAndDriveABody) {
    Floor();
    Body& car = Crate({0, 1, 0}, 10, {1, 0.2f, 3});
    car.SetFrozen(Freeze::SideView);
    for (const float z : {-1.5f, 1.5f}) {
        WheelCollider& wheel = NodeAt({0, 1, z}, &car.GetNode()).Add<WheelCollider>();
        wheel.Radius = 0.4f;
        wheel.SuspensionDistance = 0.5f;
        wheel.Stiffness = 500;
        wheel.MotorTorque = 4;
    }
    Seconds(3);
    // On its hubs' full reach, less what its weight presses the two springs in.
    EXPECT_NEAR(car.Position().y, 0.4f + 0.5f - 10 * 9.81f / (2 * 500), 0.02f);
    // Each hub pushes with its torque over its radius, from a standing start.
    EXPECT_NEAR(car.Velocity().z, 2 * (4 / 0.4f) / 10 * 3, 0.7f);
}

TEST_F(BodyTest, BadInputIsRefused) {
    Floor();
    Body& body = Crate({0, 0.5f, 0});
    const Vec3 bad{std::nanf("")};
    const std::function<void()> attempts[] = {
        [&] { body.AddForce(bad); },
        [&] { body.AddTorque(Vec3(Physics::Unlimited)); },
        [&] { body.AddForceAt(Axis::Up, bad); },
        [&] { body.SetVelocity(bad); },
        [&] { body.SetPosition(bad); },
        [&] { body.SetRotation(Quat(0, 0, 0, 0)); },
        [&] { body.GetNode().SetPosition(bad); },
        [&] { body.SetMass(0); },
        [&] {
            body.Get<BoxCollider>()->SetSize({1, 0, 1});
        },
        [&] {
            Box({9, 0, 0}, Vec3(1)).GetNode().SetPosition(bad);
        },
        [&] { Spawn(R"({"Position": 9, "Body": {"Mass": 0}, "SphereCollider": {"Radius": 0}})"); },
    };
    for (const auto& attempt : attempts) {
        // Errors pile up across attempts, so each is judged by the growth in their number.
        const std::size_t errors = Errors().size();
        attempt();
        // Lets a few frames pass, so that a bad value which got through would have the time to
        // spoil the resting crate.
        Frames(3);
        EXPECT_GT(Errors().size(), errors) << &attempt - attempts;
        EXPECT_LT(glm::distance(body.GetNode().Position(), Vec3(0, 0.5f, 0)), 0.01f) << &attempt - attempts;
    }
}

}  // namespace
}  // namespace rt::rigs
