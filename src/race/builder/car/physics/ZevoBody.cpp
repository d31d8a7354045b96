/*
 * Keeps a car's rigid body configured and turns it back towards its target roll and pitch. In each
 * fixed step of a driven car, OnFixedUpdate reapplies the settings, takes the angular velocity
 * into the body's space, replaces the roll and pitch parts where their modes allow it, and writes
 * the result back. The y part passes through unchanged, so turning isn't countered here.
 */
#include "race/builder/car/physics/ZevoBody.h"

#include <cmath>

#include "engine/core/runtime/Time.h"
#include "engine/scene/data/Fields.h"
#include "race/builder/car/physics/ZevoPlayer.h"

namespace rt::VyRace {

namespace {

/// Degrees by which a direction points above the horizon.
float Elevation(Vec3 direction) { return glm::degrees(std::asin(std::clamp(direction.y, -1.f, 1.f))); }

/// The angular speed after one step of turning back by `error` degrees.
float Countered(float speed, float error, float force, float smoothing, float scale) {
    // Degrees of error double as the wanted speed in radians per second, up to the force: with
    // force 1, an error of 30 gives 1 and an error of 0.4 gives 0.4, so the turn slows near the
    // target. The scale applies after that cap.
    const float magnitude = scale * std::min(std::abs(std::remainder(error, 360.f)), force);
    // Both angles grow with a positive spin about their axis, so a positive error needs a negative
    // speed. From rest, a wanted speed of -1 with smoothing 5 and a step of 0.02 gives -0.1.
    return glm::mix(speed, error < 0 ? magnitude : -magnitude, smoothing == 0 ? 1 : std::clamp(smoothing * Time::FixedDelta, 0.f, 1.f));
}

}  // namespace

void ZevoBody::Describe(Fields& fields) {
    fields("BodyMass", bodyMass);
    fields("Interpolate", rigidbodyInterpolation);
    fields("CenterOfMass", centerOfMass);
    fields("RollCounterMode", rollCounterMode);
    fields("RollCounterTargetAngle", rollCounterTargetAngle);
    fields("RollCounterForce", rollCounterForce);
    fields("RollCounterSmoothing", rollCounterSmoothing);
    fields("RollCounterOverSpeed", rollCounterOverSpeed);
    fields("PitchCounterMode", pitchCounterMode);
    fields("PitchCounterTargetAngle", pitchCounterTargetAngle);
    fields("PitchCounterForce", pitchCounterForce);
    fields("PitchCounterSmoothing", pitchCounterSmoothing);
    fields("PitchCounterOverSpeed", pitchCounterOverSpeed);
}

void ZevoBody::initialize(ZevoPlayer& player) {
    parentPlayer = &player;
    Body& body = getRigidbody();
    body.SetLinearDamping(0);
    body.SetUseGravity(true);
    body.SetKinematic(false);
    body.WakeUp();
    ApplySettings();
    // GetOrAdd keeps a repeated initialize from adding a second component.
    GetNode().GetOrAdd<ZevoBodyCollider>().Part = this;
}

Body& ZevoBody::getRigidbody() {
    if (!carBody) carBody = FindInChildren<Body>();
    if (!carBody) carBody = &GetNode().Add<Body>();
    return *carBody;
}

float ZevoBody::getPitchAngle() { return -Elevation(getRotation() * Axis::Forward); }

// Rolled right over onto its roof, the car has a level right axis again, so this reads 0 there
// too.
float ZevoBody::getRollAngle() { return Elevation(getRotation() * Axis::Right); }

bool ZevoBody::canCounterRotation(CounterMode mode) const {
    if (!parentPlayer) return false;
    switch (mode) {
        case CounterMode::Always: return true;
        // InAir and PartiallyOrFullyGrounded are exact opposites, since both rest on isGrounded.
        case CounterMode::InAir: return !parentPlayer->isGrounded();
        case CounterMode::FullyGrounded: return parentPlayer->isFullyGrounded();
        case CounterMode::PartiallyGrounded: return parentPlayer->isPartiallyGrounded();
        case CounterMode::PartiallyOrFullyGrounded: return parentPlayer->isGrounded();
        default: return false;
    }
}

// Runs in each driven step, so changes to the public fields, such as the centre of mass that
// CarCtrl computes, reach the rigid body without a further call.
void ZevoBody::ApplySettings() {
    Body& body = getRigidbody();
    body.SetCenterOfMass(centerOfMass);
    body.SetMass(bodyMass);
    body.SetAngularDamping(0);
    body.Interpolate = rigidbodyInterpolation;
}

void ZevoBody::OnFixedUpdate() {
    if (!IsDriven()) return;
    ApplySettings();
    Vec3 velocity = getForwardAngularVelocity();
    const float share = parentPlayer->getForwardVelocityDelta();
    // A force of 0 has to skip the step: Countered would otherwise brake the roll speed towards 0
    // instead of leaving it alone.
    if (rollCounterForce != 0 && canCounterRotation(rollCounterMode))
        velocity.z = Countered(velocity.z, getRollAngle() - rollCounterTargetAngle, rollCounterForce, rollCounterSmoothing,
                               Evaluate(rollCounterOverSpeed, share));
    if (pitchCounterForce != 0 && canCounterRotation(pitchCounterMode))
        velocity.x = Countered(velocity.x, getPitchAngle() - pitchCounterTargetAngle, pitchCounterForce, pitchCounterSmoothing,
                               Evaluate(pitchCounterOverSpeed, share));
    setForwardAngularVelocity(velocity);
}

}  // namespace rt::VyRace
