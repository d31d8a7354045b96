#pragma once

#include "engine/physics/bodies/Joint.h"
#include "race/builder/car/physics/SpeedCurve.h"
#include "race/builder/car/physics/ZevoPart.h"

namespace rt::VyRace {

/// One wheel. It rolls on a chain of three bodies of its own making: a spring that slides on the car's body, a steering
/// knuckle hinged to that, and an axle with the sphere that touches the ground. Its own node only shows the axle.
class ZevoWheel : public ZevoPart {
public:
    // These take effect at the next fixed step.
    float wheelRadius = 1;
    float wheelMass = 1;  ///< of each of the three bodies
    PhysicsMaterial wheelMaterial;
    bool rigidbodyInterpolation = false;
    float suspensionSpring = 1000;  ///< force per unit
    float suspensionDamper = 20;    ///< force per unit per second
    Vec3 suspensionOffset{0};       ///< of the unloaded axle from where the wheel stood, in the body's space
    bool steeringEnabled = true;
    float steeringMaxAngle = 30;  ///< degrees
    SpeedCurve steeringOverSpeed;
    float steeringSpring = 1000;
    float steeringDamper = 10;
    bool invertSteering = false;
    bool motorEnabled = true;
    float motorMaxSpeed = 50;       ///< of the tread, units per second
    float motorAcceleration = 500;  ///< of the tread at full input, units per second squared
    SpeedCurve motorAccelerationOverSpeed;
    float motorDrag = 100;  ///< likewise, without input
    bool handbrakeEnabled = true;

    void Describe(Fields& fields) override;
    /// Builds the three bodies. Everything below `reset` needs that to have happened.
    virtual void initialize(ZevoPlayer& player);
    /// Puts the bodies at rest on their anchor, and joins them.
    void reset();
    void refresh();
    /// Takes the wheel off the car.
    void BrokenJoinWithBody();

    Body& AxleBody() const { return *axleBody; }
    SphereCollider& getCollider() const { return *axleCollider; }
    Vec3 getPosition() const { return axleBody->Position(); }
    Quat getRotation() const { return axleBody->Rotation(); }

    /// The axle's, in the steering body's space, radians per second.
    Vec3 getForwardAngularVelocity() const { return glm::conjugate(steeringBody->Rotation()) * axleBody->AngularVelocity(); }
    void setForwardAngularVelocity(Vec3 velocity) { axleBody->SetAngularVelocity(steeringBody->Rotation() * velocity); }
    /// The tread's speed, units per second.
    float getForwardSpinVelocity() const { return getForwardAngularVelocity().x * axleCollider->Radius(); }
    void setForwardSpinVelocity(float speed);
    /// The steering body's velocity in its own space.
    Vec3 getRelativeVelocity() const { return glm::conjugate(steeringBody->Rotation()) * steeringBody->Velocity(); }
    float getForwardVelocity() const { return getRelativeVelocity().z; }
    float getLateralVelocity() const { return getRelativeVelocity().x; }
    bool isTouchingGround() const { return touchingGroundLastFrame; }

    float getMotor() const { return inputMotor; }
    float getSteering() const { return inputSteering; }
    void setMotor(float motor) { inputMotor = motor; }
    void setSteering(float steering) { inputSteering = steering; }
    void setHandbrake(bool isApplied) { usingHandbrake = isApplied; }
    void setSpeedMultiplier(float factor) { motorMaxSpeedMultiplier = factor; }
    void setAccelerationMultiplier(float factor) { motorAccelerationMultiplier = factor; }

    void immobilize() { HaltBodies(Vec3(0)); }
    void immobilizeWithoutY() { HaltBodies(Axis::Up); }
    void setParent(Node& parent) { wheelRootObject->SetParent(&parent); }

private:
    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    Body& AddBody(std::string_view suffix);
    std::array<Body*, 3> Bodies() const { return {springBody.Get(), steeringBody.Get(), axleBody.Get()}; }
    void HaltBodies(Vec3 kept);
    void Drive(float speedShare);
    void Steer(float speedShare);

    Handle<Node> wheelRootObject;
    Handle<Body> carBody;
    Handle<Body> springBody;
    Handle<Body> steeringBody;
    Handle<Body> axleBody;
    Handle<SliderJoint> springJoint;  ///< none once the wheel is off
    Handle<HingeJoint> steeringHinge;
    Handle<HingeJoint> axleJoint;
    Handle<SphereCollider> axleCollider;
    Handle<ZevoWheelCollider> internalCollider;

    // Where the wheel stood when it was initialised, in the body's space.
    Vec3 initialAnchor{0};
    Quat initialRotation = NoRotation;

    float inputSteering = 0;
    float inputMotor = 0;
    bool usingHandbrake = false;
    bool touchingGroundLastFrame = false;
    float motorMaxSpeedMultiplier = 1;
    float motorAccelerationMultiplier = 1;
};

}  // namespace rt::VyRace
