#pragma once

#include "race/builder/car/physics/SpeedCurve.h"
#include "race/builder/car/physics/ZevoPart.h"

namespace rt::VyRace {

/// A car's body: one rigid body, which it turns back towards level.
class ZevoBody : public ZevoPart {
public:
    enum class CounterMode { Never, Always, InAir, FullyGrounded, PartiallyGrounded, PartiallyOrFullyGrounded };

    // These take effect at the next fixed step.
    float bodyMass = 10;
    bool rigidbodyInterpolation = false;
    Vec3 centerOfMass{0};  ///< in its own space

    CounterMode rollCounterMode = CounterMode::Always;
    float rollCounterTargetAngle = 0;  ///< degrees
    float rollCounterForce = 1;        ///< the fastest it turns back, radians per second; 0 switches it off
    float rollCounterSmoothing = 5;    ///< per second; 0 takes that speed at once
    SpeedCurve rollCounterOverSpeed;

    // The same, about its x axis.
    CounterMode pitchCounterMode = CounterMode::InAir;
    float pitchCounterTargetAngle = 0;
    float pitchCounterForce = 1;
    float pitchCounterSmoothing = 5;
    SpeedCurve pitchCounterOverSpeed;

    void Describe(Fields& fields) override;
    void initialize(ZevoPlayer& player);

    /// The first one on or below its node; it adds one when there is none.
    Body& getRigidbody();

    float getForwardVelocity() { return LocalVelocity().z; }
    float getLateralVelocity() { return LocalVelocity().x; }
    float getVerticalVelocity() { return LocalVelocity().y; }
    /// In its own space, radians per second.
    Vec3 getForwardAngularVelocity() { return glm::conjugate(getRotation()) * getRigidbody().AngularVelocity(); }
    void setForwardAngularVelocity(Vec3 velocity) { getRigidbody().SetAngularVelocity(getRotation() * velocity); }

    /// Degrees from -90 to 90, positive with the nose down.
    float getPitchAngle();
    /// Likewise, positive with the right side up.
    float getRollAngle();
    bool canCounterRotation(CounterMode mode) const;

    Vec3 getPosition() { return getRigidbody().Position(); }
    Quat getRotation() { return getRigidbody().Rotation(); }
    void setPosition(Vec3 position) { getRigidbody().SetPosition(position); }
    void setRotation(Quat rotation) { getRigidbody().SetRotation(rotation); }
    void translate(Vec3 offset) { setPosition(getPosition() + offset); }
    void rotate(Quat turn) { setRotation(getRotation() * turn); }
    void immobilize() { Halt(getRigidbody(), Vec3(0)); }
    void immobilizeWithoutY() { Halt(getRigidbody(), Axis::Up); }
    void setParent(Node& parent) { getRigidbody().GetNode().SetParent(&parent); }

private:
    void OnFixedUpdate() override;
    void ApplySettings();
    Vec3 LocalVelocity() { return glm::conjugate(getRotation()) * getRigidbody().Velocity(); }

    Handle<Body> carBody;
};

}  // namespace rt::VyRace
