#include "combat/fight/WheelRotateEffect.h"

#include "engine/physics/Body.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace rt::Combat {
namespace {

constexpr float WheelSpin = 2;  // units per second that a driven wheel seems to run ahead of its car

}  // namespace

void WheelRotateEffect::Describe(Fields& fields) { fields("RotateEulers", _rotateEulers); }

void WheelRotateEffect::FollowRigidbody(Handle<Body> body, bool isMirror) {
    _followRigidbody = std::move(body);
    _isMirror = isMirror;
    _nowMoveDirection = 0;
}

void WheelRotateEffect::OnUpdate() {
    if (!_followRigidbody) return;
    const float speed = _followRigidbody->Velocity().z + WheelSpin * static_cast<float>(_nowMoveDirection);
    GetNode().Rotate(_rotateEulers * (_isMirror ? -speed : speed));
}

}  // namespace rt::Combat
