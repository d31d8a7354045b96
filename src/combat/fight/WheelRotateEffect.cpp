#include "combat/fight/WheelRotateEffect.h"

#include "engine/physics/bodies/Body.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt::Combat {
namespace {

constexpr float WheelSpin = 2;  // units per second that a driven wheel seems to run ahead of its car

}  // namespace

void WheelRotateEffect::Describe(Fields& fields) { fields("RotateEulers", mRotateEulers); }

void WheelRotateEffect::FollowRigidbody(Handle<Body> body, bool isMirror) {
    mFollowRigidbody = std::move(body);
    _isMirror = isMirror;
    NowMoveDirection = 0;
}

void WheelRotateEffect::OnUpdate() {
    if (!mFollowRigidbody) return;
    const float speed = mFollowRigidbody->Velocity().z + WheelSpin * static_cast<float>(NowMoveDirection);
    GetNode().Rotate(mRotateEulers * (_isMirror ? -speed : speed));
}

}  // namespace rt::Combat
