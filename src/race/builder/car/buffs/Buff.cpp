/*
 * Applies buffs to a car and times them; a speed buff takes back on exit exactly what it added, so
 * Speed must not change in between.
 */
#include "race/builder/car/buffs/Buff.h"

#include "race/builder/car/CarBuilderEntity.h"

namespace rt::VyRace {

void Buff::OnInit(CarBuilderEntity& /*car*/) {
    _invalid = false;
    RemainingTime = Duration;
}

void BuffSpeedUp::OnStart(CarBuilderEntity& car) { car.SetBoostDelta(car.BoostDelta() + Speed); }

void BuffSpeedUp::OnUpdate(float dt, CarBuilderEntity& /*car*/) {
    RemainingTime -= dt;
    if (RemainingTime <= 0) _invalid = true;
}

void BuffSpeedUp::OnExit(CarBuilderEntity& car) { car.SetBoostDelta(car.BoostDelta() - Speed); }

void BuffJump::OnStart(CarBuilderEntity& car) {
    float mass = 0;
    // The impulse acts on one body but has to move all parts: from 4 to 10 units per second with a
    // total mass of 50 takes 300.
    for (const Body* part : car.GetNode().FindAllInChildren<Body>()) mass += part->Mass();
    Body& body = car.GetCarRigidbody();
    body.AddForce((TargetVelocity - body.Velocity()) * mass, ForceMode::Impulse);
}

void BuffJump::OnUpdate(float dt, CarBuilderEntity& /*car*/) {
    if (_delay <= 0) _invalid = true;
    _delay -= dt;
}

}  // namespace rt::VyRace
