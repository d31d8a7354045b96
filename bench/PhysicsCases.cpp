/*
 * Times the physics steps without the game around them. Two driving cars are measured first, then
 * a wall is added to the same world, so that the second figure shows what resting bricks cost on
 * top.
 */
#include <fmt/core.h>

#include "Cases.h"
#include "Meters.h"
#include "engine/Engine.h"
#include "engine/core/runtime/Time.h"
#include "support/PhysicsRigs.h"

namespace rt::bench {
namespace {

/// Lets the world settle, then times it. Each frame is one fixed step.
double MillisecondsPerStep(Engine& engine) {
    constexpr int Steps = 500;
    const auto run = [&] {
        for (int step = 0; step < Steps; ++step) engine.Step(Time::FixedDelta);
    };
    // Untimed: the bodies drop, come to rest and may fall asleep here, so that the timed run sees
    // the steady state.
    run();
    const Stopwatch clock;
    run();
    return clock.Milliseconds() / Steps;
}

}  // namespace

void MeasurePhysics() {
    constexpr int Wheels = 6;
    constexpr float Speed = 12;  // units per second
    Engine engine;
    rigs::Floor();
    for (const float lane : {0.f, -4.f}) rigs::WheeledCar::Make(Wheels, {lane, 2, 0}).Speed = Speed;
    Report("physics step, two 6-wheel cars", fmt::format("mean {:.2f} ms", MillisecondsPerStep(engine)), "1 ms");

    const auto bricks = rigs::BrickWall(-20);
    // Measured before the report counts the sleepers, which thus tells how the wall stood after
    // the timed steps.
    const double withWall = MillisecondsPerStep(engine);
    Report(fmt::format("  and a wall of {} bricks, {} asleep", bricks.size(), std::ranges::count_if(bricks, &Body::IsSleeping)),
           fmt::format("mean {:.2f} ms", withWall), "next to no more");
}

}  // namespace rt::bench
