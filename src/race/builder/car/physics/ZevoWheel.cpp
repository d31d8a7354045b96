/*
 * Simulates a wheel with a chain of jointed bodies and shows the result on the wheel's own node.
 * The first setup records the wheel's place relative to the car, builds the chain and ends in
 * reset, which poses and joins the bodies and has refresh copy the settings to them. Each fixed
 * step then judges ground contact, refreshes, and drives and steers with the inputs the player
 * stored. On a broken car only the contact check and the copying of the axle's pose go on.
 */
#include "race/builder/car/physics/ZevoWheel.h"

#include "engine/core/runtime/Time.h"
#include "engine/physics/world/Physics.h"
#include "engine/scene/data/Fields.h"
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
    parentPlayer = &player;
    carBody = player.getRigidbody();
    const Node& bodyNode = carBody->GetNode();
    // Kept in the body's space, so that reset can find the wheel's place wherever the car has gone
    // since.
    initialAnchor = bodyNode.InverseTransformPoint(GetNode().Position());
    initialRotation = glm::conjugate(bodyNode.Rotation()) * GetNode().Rotation();

    // Initialising again discards the earlier chain, whose bodies all hang below this node.
    if (wheelRootObject) wheelRootObject->Destroy();
    wheelRootObject = &Node::Create(GetNode().Name() + " wheel collider", &player.GetNode());
    springBody = &AddBody(" spring");
    springJoint = &springBody->GetNode().Add<SliderJoint>();
    springJoint->Direction = Axis::Up;

    steeringBody = &AddBody(" steering");
    steeringHinge = &steeringBody->GetNode().Add<HingeJoint>();
    steeringHinge->Direction = Axis::Up;

    axleBody = &AddBody(" axle");
    // A cap on spin would also cap the tread speed: 50 units per second on a radius of 0.25 takes
    // 200 radians per second.
    axleBody->SetMaxAngularSpeed(Physics::Unlimited);
    Node& axle = axleBody->GetNode();
    axle.SetLayer(GetNode().Layer());
    axleJoint = &axle.Add<HingeJoint>();
    axleCollider = &axle.Add<SphereCollider>();
    internalCollider = &axle.Add<ZevoWheelCollider>();
    internalCollider->Part = this;
    reset();
}

Body& ZevoWheel::AddBody(std::string_view suffix) {
    Body& body = Node::Create(GetNode().Name() + std::string(suffix), wheelRootObject.Get()).Add<Body>();
    body.SetAngularDamping(0);
    return body;
}

void ZevoWheel::reset() {
    if (!parentPlayer) return;
    // An anchor of (1, 0, 2) with an offset of (0, -0.3, 0) gives (1, -0.3, 2) in the body's
    // space. The spring joint gets the same sum in refresh, so the chain starts at its unloaded
    // place.
    const Vec3 position = carBody->Position() + carBody->Rotation() * (initialAnchor + suspensionOffset);
    const Quat rotation = carBody->Rotation() * initialRotation;
    setParent(parentPlayer->GetNode());
    wheelRootObject->SetPosition(position);
    wheelRootObject->SetRotation(rotation);
    for (Body* body : Bodies()) {
        body->SetPosition(position);
        body->SetRotation(rotation);
        // Moving along with the car, the bodies do not start with a difference in speed that the
        // joints must absorb.
        body->SetVelocity(carBody->Velocity());
        body->SetAngularVelocity(Vec3(0));
    }
    // A wheel that was taken off has no spring joint left, so reset poses it without tying it to
    // the car again.
    if (springJoint) springJoint->SetConnectedBody(carBody.Get());
    steeringHinge->SetConnectedBody(springBody.Get());
    axleJoint->SetConnectedBody(steeringBody.Get());

    // The sphere on the axle replaces the visible wheel's colliders, and must not push against the
    // car it carries.
    for (Collider* collider : GetNode().FindAllInChildren<Collider>()) collider->SetEnabled(false);
    for (Collider* collider : carBody->GetNode().FindAllInChildren<Collider>()) Physics::IgnoreCollision(*axleCollider, *collider);
    refresh();
}

void ZevoWheel::refresh() {
    if (!IsDriven()) return;
    for (Body* body : Bodies()) {
        body->SetMass(wheelMass);
        body->Interpolate = rigidbodyInterpolation;
    }
    if (springJoint) {
        springJoint->Pull = {suspensionSpring, suspensionDamper};
        springJoint->ConnectedAnchor = initialAnchor + suspensionOffset;
    }
    axleCollider->SetMaterial(wheelMaterial);
    axleCollider->SetRadius(wheelRadius);
}

void ZevoWheel::BrokenJoinWithBody() {
    if (springJoint) springJoint->Break();
}

void ZevoWheel::setForwardSpinVelocity(float speed) {
    Vec3 velocity = getForwardAngularVelocity();
    // Only the spin about the axle changes. A speed of 10 on a radius of 0.5 becomes 20 radians
    // per second.
    velocity.x = speed / axleCollider->Radius();
    setForwardAngularVelocity(velocity);
}

void ZevoWheel::HaltBodies(Vec3 kept) {
    for (Body* body : Bodies()) Halt(*body, kept);
}

void ZevoWheel::OnEnable() {
    // Before initialize there is no player and no chain, so an early enabling does nothing.
    if (IsDriven()) reset();
}

void ZevoWheel::OnFixedUpdate() {
    if (!parentPlayer) return;
    // Reading the score also clears it, so a wheel that has left the ground counts as airborne
    // once a step passes without contacts.
    touchingGroundLastFrame = std::exchange(internalCollider->highDotSide, 0) >= GroundScore;
    if (!IsDriven()) return;
    refresh();
    const float speedShare = parentPlayer->getForwardVelocityDelta();
    Drive(speedShare);
    Steer(speedShare);
}

void ZevoWheel::Drive(float speedShare) {
    const bool isLocked = handbrakeEnabled && usingHandbrake;
    // Set on each driven step, locked or not, so that releasing the handbrake frees the axle
    // again.
    axleBody->SetFrozen(isLocked ? Freeze::RotationX : Freeze::None);
    if (isLocked || !motorEnabled) return;
    const float target = inputMotor * motorMaxSpeed * motorMaxSpeedMultiplier;
    const float acceleration = Evaluate(motorAccelerationOverSpeed, speedShare) * motorAcceleration * motorAccelerationMultiplier;
    // The size of the input blends from drag to acceleration; its sign matters only for the
    // target. With drag 100, acceleration 500 and input 0.25 the rate is 200, which allows a
    // change of 4 in a step of 0.02 seconds.
    const float rate = glm::mix(motorDrag, acceleration, std::min(std::abs(inputMotor), 1.f));
    setForwardSpinVelocity(MoveTowards(getForwardSpinVelocity(), target, rate * Time::FixedDelta));
}

void ZevoWheel::Steer(float speedShare) {
    const float input = invertSteering ? -inputSteering : inputSteering;
    // With steering disabled the spring still pulls towards 0, which holds the wheel straight
    // instead of letting it swing.
    const float angle = steeringEnabled ? Evaluate(steeringOverSpeed, speedShare) * input * steeringMaxAngle : 0;
    steeringHinge->Pull = {steeringSpring, steeringDamper, angle};
}

void ZevoWheel::OnUpdate() {
    // Broken cars are not excluded, so a wheel that has come off is still seen where its axle
    // rolls.
    if (!parentPlayer) return;
    wheelRootObject->SetLocalScale(GetNode().LocalScale());
    GetNode().SetPosition(axleBody->GetNode().Position());
    GetNode().SetRotation(axleBody->GetNode().Rotation());
}

}  // namespace rt::VyRace
