#pragma once

#include "engine/physics/Joint.h"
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

    Body& AxleBody() const { return *_axleBody; }
    SphereCollider& getCollider() const { return *_axleCollider; }
    Vec3 getPosition() const { return _axleBody->Position(); }
    Quat getRotation() const { return _axleBody->Rotation(); }

    /// The axle's, in the steering body's space, radians per second.
    Vec3 getForwardAngularVelocity() const { return glm::conjugate(_steeringBody->Rotation()) * _axleBody->AngularVelocity(); }
    void setForwardAngularVelocity(Vec3 velocity) { _axleBody->SetAngularVelocity(_steeringBody->Rotation() * velocity); }
    /// The tread's speed, units per second.
    float getForwardSpinVelocity() const { return getForwardAngularVelocity().x * _axleCollider->Radius(); }
    void setForwardSpinVelocity(float speed);
    /// The steering body's velocity in its own space.
    Vec3 getRelativeVelocity() const { return glm::conjugate(_steeringBody->Rotation()) * _steeringBody->Velocity(); }
    float getForwardVelocity() const { return getRelativeVelocity().z; }
    float getLateralVelocity() const { return getRelativeVelocity().x; }
    bool isTouchingGround() const { return _touchingGroundLastFrame; }

    float getMotor() const { return _inputMotor; }
    float getSteering() const { return _inputSteering; }
    void setMotor(float motor) { _inputMotor = motor; }
    void setSteering(float steering) { _inputSteering = steering; }
    void setHandbrake(bool isApplied) { _usingHandbrake = isApplied; }
    void setSpeedMultiplier(float factor) { _motorMaxSpeedMultiplier = factor; }
    void setAccelerationMultiplier(float factor) { _motorAccelerationMultiplier = factor; }

    void immobilize() { HaltBodies(Vec3(0)); }
    void immobilizeWithoutY() { HaltBodies(Axis::Up); }
    void setParent(Node& parent) { _wheelRootObject->SetParent(&parent); }

private:
    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    Body& AddBody(std::string_view suffix);
    std::array<Body*, 3> Bodies() const { return {_springBody.Get(), _steeringBody.Get(), _axleBody.Get()}; }
    void HaltBodies(Vec3 kept);
    void Drive(float speedShare);
    void Steer(float speedShare);

    Handle<Node> _wheelRootObject;
    Handle<Body> _carBody;
    Handle<Body> _springBody;
    Handle<Body> _steeringBody;
    Handle<Body> _axleBody;
    Handle<SliderJoint> _springJoint;  ///< none once the wheel is off
    Handle<HingeJoint> _steeringHinge;
    Handle<HingeJoint> _axleJoint;
    Handle<SphereCollider> _axleCollider;
    Handle<ZevoWheelCollider> _internalCollider;

    // Where the wheel stood when it was initialised, in the body's space.
    Vec3 _initialAnchor{0};
    Quat _initialRotation = NoRotation;

    float _inputSteering = 0;
    float _inputMotor = 0;
    bool _usingHandbrake = false;
    bool _touchingGroundLastFrame = false;
    float _motorMaxSpeedMultiplier = 1;
    float _motorAccelerationMultiplier = 1;
};

}  // namespace rt::VyRace
