#include "race/builder/car/physics/ZevoWheel.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "race/builder/car/physics/ZevoPlayer.h"

namespace rt::VyRace {

namespace {

/// A contact is ground when its normal is at least 60 degrees off the axle.
constexpr float GroundScore = 0.5f;

}  // namespace

void ZevoWheel::Describe(Fields& fields) {
    fields("WheelRadius", wheelRadius);
    fields("WheelMass", wheelMass);
    fields("WheelMaterial", wheelMaterial);
    fields("Interpolate", rigidbodyInterpolation);
    fields("SuspensionSpring", suspensionSpring);
    fields("SuspensionDamper", suspensionDamper);
    fields("SuspensionOffset", suspensionOffset);
    fields("SteeringEnabled", steeringEnabled);
    fields("SteeringMaxAngle", steeringMaxAngle);
    fields("SteeringOverSpeed", steeringOverSpeed);
    fields("SteeringSpring", steeringSpring);
    fields("SteeringDamper", steeringDamper);
    fields("InvertSteering", invertSteering);
    fields("MotorEnabled", motorEnabled);
    fields("MotorMaxSpeed", motorMaxSpeed);
    fields("MotorAcceleration", motorAcceleration);
    fields("MotorAccelerationOverSpeed", motorAccelerationOverSpeed);
    fields("MotorDrag", motorDrag);
    fields("HandbrakeEnabled", handbrakeEnabled);
}

void ZevoWheel::initialize(ZevoPlayer& player) {
    _parentPlayer = &player;
    _carBody = player.getRigidbody();
    const Node& bodyNode = _carBody->GetNode();
    _initialAnchor = bodyNode.InverseTransformPoint(GetNode().Position());
    _initialRotation = glm::conjugate(bodyNode.Rotation()) * GetNode().Rotation();

    if (_wheelRootObject) _wheelRootObject->Destroy();
    _wheelRootObject = &Node::Create(GetNode().Name() + " wheel collider", &player.GetNode());
    _springBody = &AddBody(" spring");
    _springJoint = &_springBody->GetNode().Add<SliderJoint>();
    _springJoint->Direction = Axis::Up;

    _steeringBody = &AddBody(" steering");
    _steeringHinge = &_steeringBody->GetNode().Add<HingeJoint>();
    _steeringHinge->Direction = Axis::Up;

    _axleBody = &AddBody(" axle");
    _axleBody->SetMaxAngularSpeed(Physics::Unlimited);
    Node& axle = _axleBody->GetNode();
    axle.SetLayer(GetNode().Layer());
    _axleJoint = &axle.Add<HingeJoint>();
    _axleCollider = &axle.Add<SphereCollider>();
    _internalCollider = &axle.Add<ZevoWheelCollider>();
    _internalCollider->Part = this;
    reset();
}

Body& ZevoWheel::AddBody(std::string_view suffix) {
    Body& body = Node::Create(GetNode().Name() + std::string(suffix), _wheelRootObject.Get()).Add<Body>();
    body.SetAngularDamping(0);
    return body;
}

void ZevoWheel::reset() {
    if (!_parentPlayer) return;
    const Vec3 position = _carBody->Position() + _carBody->Rotation() * (_initialAnchor + suspensionOffset);
    const Quat rotation = _carBody->Rotation() * _initialRotation;
    setParent(_parentPlayer->GetNode());
    _wheelRootObject->SetPosition(position);
    _wheelRootObject->SetRotation(rotation);
    for (Body* body : Bodies()) {
        body->SetPosition(position);
        body->SetRotation(rotation);
        body->SetVelocity(_carBody->Velocity());
        body->SetAngularVelocity(Vec3(0));
    }
    if (_springJoint) _springJoint->SetConnectedBody(_carBody.Get());
    _steeringHinge->SetConnectedBody(_springBody.Get());
    _axleJoint->SetConnectedBody(_steeringBody.Get());

    for (Collider* collider : GetNode().FindAllInChildren<Collider>()) collider->SetEnabled(false);
    for (Collider* collider : _carBody->GetNode().FindAllInChildren<Collider>()) Physics::IgnoreCollision(*_axleCollider, *collider);
    refresh();
}

void ZevoWheel::refresh() {
    if (!IsDriven()) return;
    for (Body* body : Bodies()) {
        body->SetMass(wheelMass);
        body->Interpolate = rigidbodyInterpolation;
    }
    if (_springJoint) {
        _springJoint->Pull = {suspensionSpring, suspensionDamper};
        _springJoint->ConnectedAnchor = _initialAnchor + suspensionOffset;
    }
    _axleCollider->Material = wheelMaterial;
    _axleCollider->SetRadius(wheelRadius);
}

void ZevoWheel::BrokenJoinWithBody() {
    if (_springJoint) _springJoint->Break();
}

void ZevoWheel::setForwardSpinVelocity(float speed) {
    Vec3 velocity = getForwardAngularVelocity();
    velocity.x = speed / _axleCollider->Radius();
    setForwardAngularVelocity(velocity);
}

void ZevoWheel::HaltBodies(Vec3 kept) {
    for (Body* body : Bodies()) Halt(*body, kept);
}

void ZevoWheel::OnEnable() {
    if (IsDriven()) reset();
}

void ZevoWheel::OnFixedUpdate() {
    if (!_parentPlayer) return;
    _touchingGroundLastFrame = std::exchange(_internalCollider->highDotSide, 0) >= GroundScore;
    if (!IsDriven()) return;
    refresh();
    const float speedShare = _parentPlayer->getForwardVelocityDelta();
    Drive(speedShare);
    Steer(speedShare);
}

void ZevoWheel::Drive(float speedShare) {
    const bool isLocked = handbrakeEnabled && _usingHandbrake;
    _axleBody->SetFrozen(isLocked ? Freeze::RotationX : Freeze::None);
    if (isLocked || !motorEnabled) return;
    const float target = _inputMotor * motorMaxSpeed * _motorMaxSpeedMultiplier;
    const float acceleration = Evaluate(motorAccelerationOverSpeed, speedShare) * motorAcceleration * _motorAccelerationMultiplier;
    const float rate = glm::mix(motorDrag, acceleration, std::min(std::abs(_inputMotor), 1.f));
    setForwardSpinVelocity(MoveTowards(getForwardSpinVelocity(), target, rate * Time::FixedDelta));
}

void ZevoWheel::Steer(float speedShare) {
    const float input = invertSteering ? -_inputSteering : _inputSteering;
    const float angle = steeringEnabled ? Evaluate(steeringOverSpeed, speedShare) * input * steeringMaxAngle : 0;
    _steeringHinge->Pull = {steeringSpring, steeringDamper, angle};
}

void ZevoWheel::OnUpdate() {
    if (!_parentPlayer) return;
    _wheelRootObject->SetLocalScale(GetNode().LocalScale());
    GetNode().SetPosition(_axleBody->GetNode().Position());
    GetNode().SetRotation(_axleBody->GetNode().Rotation());
}

}  // namespace rt::VyRace
