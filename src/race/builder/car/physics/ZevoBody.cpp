#include "race/builder/car/physics/ZevoBody.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "race/builder/car/physics/ZevoPlayer.h"

namespace rt::VyRace {

namespace {

/// Degrees by which a direction points above the horizon.
float Elevation(Vec3 direction) { return glm::degrees(std::asin(std::clamp(direction.y, -1.f, 1.f))); }

}  // namespace

void ZevoBody::Counter::Describe(Fields& fields) {
    fields("Mode", Mode);
    fields("TargetAngle", TargetAngle);
    fields("Force", Force);
    fields("Smoothing", Smoothing);
    fields("OverSpeed", OverSpeed);
}

void ZevoBody::Describe(Fields& fields) {
    fields("BodyMass", bodyMass);
    fields("Interpolate", rigidbodyInterpolation);
    fields("CenterOfMass", centerOfMass);
    fields("RollCounter", rollCounter);
    fields("PitchCounter", pitchCounter);
}

void ZevoBody::initialize(ZevoPlayer& player) {
    _parentPlayer = &player;
    Body& body = getRigidbody();
    body.SetLinearDamping(0);
    body.SetUseGravity(true);
    body.SetKinematic(false);
    body.WakeUp();
    ApplySettings();
    GetNode().GetOrAdd<ZevoBodyCollider>().Part = this;
}

Body& ZevoBody::getRigidbody() {
    if (!_carBody) _carBody = FindInChildren<Body>();
    if (!_carBody) _carBody = &GetNode().Add<Body>();
    return *_carBody;
}

float ZevoBody::getPitchAngle() { return -Elevation(getRotation() * Axis::Forward); }

float ZevoBody::getRollAngle() { return Elevation(getRotation() * Axis::Right); }

bool ZevoBody::canCounterRotation(CounterMode mode) const {
    if (!_parentPlayer) return false;
    switch (mode) {
        case CounterMode::Always: return true;
        case CounterMode::InAir: return !_parentPlayer->isGrounded();
        case CounterMode::FullyGrounded: return _parentPlayer->isFullyGrounded();
        case CounterMode::PartiallyGrounded: return _parentPlayer->isPartiallyGrounded();
        case CounterMode::PartiallyOrFullyGrounded: return _parentPlayer->isGrounded();
        default: return false;
    }
}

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
    velocity.z = Countered(rollCounter, getRollAngle(), velocity.z);
    velocity.x = Countered(pitchCounter, getPitchAngle(), velocity.x);
    setForwardAngularVelocity(velocity);
}

float ZevoBody::Countered(const Counter& counter, float angle, float speed) const {
    if (counter.Force == 0 || !canCounterRotation(counter.Mode)) return speed;
    const float error = angle - counter.TargetAngle;
    const float magnitude = std::min(std::abs(std::remainder(error, 360.f)), counter.Force);
    const float wanted = Evaluate(counter.OverSpeed, _parentPlayer->getForwardVelocityDelta()) * (error < 0 ? magnitude : -magnitude);
    return glm::mix(speed, wanted, counter.Smoothing == 0 ? 1 : std::clamp(counter.Smoothing * Time::FixedDelta, 0.f, 1.f));
}

}  // namespace rt::VyRace
