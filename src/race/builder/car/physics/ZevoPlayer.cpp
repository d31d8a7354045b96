/*
 * Runs a car as one unit: Init collects the body and wheels, each fixed step hands the stored
 * inputs to the wheels, and the remaining methods query, stop or move all parts together. Setters
 * only store an input, so it reaches the wheels at the next fixed step, and not at all while the
 * car is broken.
 */
#include "race/builder/car/physics/ZevoPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/data/Fields.h"

namespace rt::VyRace {

void ZevoPlayer::Describe(Fields& fields) {
    fields("BoostMaxSpeedMultiplier", boostMaxSpeedMultiplier);
    fields("BoostAccelerationMultiplier", boostAccelerationMultiplier);
}

void ZevoPlayer::Init() {
    Node& root = GetNode();
    carBody = FindInChildren<ZevoBody>();
    if (!carBody) return Log::Error("The car '{}' has no body.", root.Path());
    // Cleared before the parts are set up, since a wheel's refresh skips mass, radius and spring
    // on a broken car.
    Broken = false;
    // The body comes first: each wheel's initialize asks this player for the rigid body and uses
    // it at once.
    carBody->initialize(*this);
    const std::vector<ZevoWheel*> found = root.FindAllInChildren<ZevoWheel>();
    wheels.assign(found.begin(), found.end());
    for (ZevoWheel* wheel : found) wheel->initialize(*this);
    if (!tempContainer) tempContainer = &Node::Create("temp " + root.Name(), root.Parent());
    initialPosition = root.Position();
    initialRotation = root.Rotation();
}

void ZevoPlayer::OnDestroy() {
    // As a sibling of the root, the container would otherwise outlive the car.
    if (tempContainer) tempContainer->Destroy();
}

void ZevoPlayer::OnFixedUpdate() {
    // Empty handles go first, so the loop below can use each wheel unchecked.
    std::erase(wheels, Handle<ZevoWheel>());
    if (Broken) return;
    const float boost = std::clamp(boostDelta, 0.f, 1.f);
    for (const auto& wheel : wheels) {
        // Half boost with a multiplier of 2 gives 1.5; no boost gives 1.
        wheel->setAccelerationMultiplier(glm::mix(1.f, boostAccelerationMultiplier, boost));
        wheel->setSpeedMultiplier(glm::mix(1.f, boostMaxSpeedMultiplier, boost));
        wheel->setMotor(motorDelta);
        wheel->setSteering(steeringDelta);
        wheel->setHandbrake(applyHandbrake);
    }
}

float ZevoPlayer::ShareOfMaxSpeed(float speed) const {
    const float maxSpeed = getWheelsMaxSpeed();
    return maxSpeed > 0 ? speed / maxSpeed : 0;
}

float ZevoPlayer::getWheelsMaxSpeed() const {
    float fastest = 0;
    for (const auto& wheel : wheels) {
        if (wheel) fastest = std::max(fastest, wheel->motorMaxSpeed);
    }
    return fastest;
}

float ZevoPlayer::getWheelsMaxSpin(int mode) const {
    float fastest = 0;
    for (const auto& wheel : wheels) {
        const float spin = wheel ? wheel->getForwardSpinVelocity() : 0;
        const bool counts = mode == 0 || (mode == 1 && spin > 0) || (mode == -1 && spin < 0);
        // Compares magnitudes but keeps the sign: spins of -3 and -8 give -8. Without a matching
        // wheel the result stays 0.
        if (counts && std::abs(spin) > std::abs(fastest)) fastest = spin;
    }
    return fastest;
}

std::size_t ZevoPlayer::CountGrounded() const {
    return std::ranges::count_if(wheels, [](const auto& wheel) { return wheel && wheel->isTouchingGround(); });
}

void ZevoPlayer::immobilize() {
    if (carBody) carBody->immobilize();
    for (const auto& wheel : wheels) {
        if (wheel) wheel->immobilize();
    }
}

void ZevoPlayer::immobilizeWithoutY() {
    if (carBody) carBody->immobilizeWithoutY();
    for (const auto& wheel : wheels) {
        if (wheel) wheel->immobilizeWithoutY();
    }
}

void ZevoPlayer::recenter() {
    if (!carBody || !tempContainer) return;
    // The container takes the body's pose while still empty, because moving it later would carry
    // the parts along.
    tempContainer->SetPosition(getPosition());
    tempContainer->SetRotation(getRotation());
    setParent(*tempContainer);
    GetNode().SetPosition(tempContainer->Position());
    GetNode().SetRotation(tempContainer->Rotation());
    setParent(GetNode());
}

void ZevoPlayer::setPosition(Vec3 position) {
    // With the root on the body, placing the root places the body exactly there, and the wheels
    // keep their offsets.
    recenter();
    GetNode().SetPosition(position);
    recenter();
}

void ZevoPlayer::setRotation(Quat rotation) {
    // Likewise, this makes the car turn about its body rather than about wherever the root was
    // left.
    recenter();
    GetNode().SetRotation(rotation);
    recenter();
}

void ZevoPlayer::setParent(Node& parent) {
    if (carBody) carBody->setParent(parent);
    for (const auto& wheel : wheels) {
        if (wheel) wheel->setParent(parent);
    }
}

}  // namespace rt::VyRace
