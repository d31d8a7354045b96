#include "race/builder/car/physics/ZevoPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace rt::VyRace {

void ZevoPlayer::Describe(Fields& fields) {
    fields("BoostMaxSpeedMultiplier", boostMaxSpeedMultiplier);
    fields("BoostAccelerationMultiplier", boostAccelerationMultiplier);
}

void ZevoPlayer::Init() {
    Node& root = GetNode();
    _carBody = FindInChildren<ZevoBody>();
    if (!_carBody) return Log::Error("The car '{}' has no body.", root.Path());
    Broken = false;
    _carBody->initialize(*this);
    const std::vector<ZevoWheel*> wheels = root.FindAllInChildren<ZevoWheel>();
    _wheels.assign(wheels.begin(), wheels.end());
    for (ZevoWheel* wheel : wheels) wheel->initialize(*this);
    if (!_tempContainer) _tempContainer = &Node::Create("temp " + root.Name(), root.Parent());
    _initialPosition = root.Position();
    _initialRotation = root.Rotation();
}

void ZevoPlayer::OnDestroy() {
    if (_tempContainer) _tempContainer->Destroy();
}

void ZevoPlayer::OnFixedUpdate() {
    std::erase(_wheels, Handle<ZevoWheel>());
    if (Broken) return;
    const float boost = std::clamp(boostDelta, 0.f, 1.f);
    for (const auto& wheel : _wheels) {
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
    for (const auto& wheel : _wheels) {
        if (wheel) fastest = std::max(fastest, wheel->motorMaxSpeed);
    }
    return fastest;
}

float ZevoPlayer::getWheelsMaxSpin(int mode) const {
    float fastest = 0;
    for (const auto& wheel : _wheels) {
        const float spin = wheel ? wheel->getForwardSpinVelocity() : 0;
        const bool counts = mode == 0 || (mode == 1 && spin > 0) || (mode == -1 && spin < 0);
        if (counts && std::abs(spin) > std::abs(fastest)) fastest = spin;
    }
    return fastest;
}

std::size_t ZevoPlayer::CountGrounded() const {
    return std::ranges::count_if(_wheels, [](const auto& wheel) { return wheel && wheel->isTouchingGround(); });
}

void ZevoPlayer::immobilize() {
    if (_carBody) _carBody->immobilize();
    for (const auto& wheel : _wheels) {
        if (wheel) wheel->immobilize();
    }
}

void ZevoPlayer::immobilizeWithoutY() {
    if (_carBody) _carBody->immobilizeWithoutY();
    for (const auto& wheel : _wheels) {
        if (wheel) wheel->immobilizeWithoutY();
    }
}

void ZevoPlayer::recenter() {
    if (!_carBody || !_tempContainer) return;
    _tempContainer->SetPosition(getPosition());
    _tempContainer->SetRotation(getRotation());
    setParent(*_tempContainer);
    GetNode().SetPosition(_tempContainer->Position());
    GetNode().SetRotation(_tempContainer->Rotation());
    setParent(GetNode());
}

void ZevoPlayer::setPosition(Vec3 position) {
    recenter();
    GetNode().SetPosition(position);
    recenter();
}

void ZevoPlayer::setRotation(Quat rotation) {
    recenter();
    GetNode().SetRotation(rotation);
    recenter();
}

void ZevoPlayer::setParent(Node& parent) {
    if (_carBody) _carBody->setParent(parent);
    for (const auto& wheel : _wheels) {
        if (wheel) wheel->setParent(parent);
    }
}

}  // namespace rt::VyRace
