/*
 * Pushes and spins bodies in the physics lab: three components read held keys in their updates,
 * and the fourth waits for a button's click.
 */
#include "sdk/lab/PushTests.h"

#include "engine/input/Input.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/controls/Button.h"

namespace rt {

void MoveController::Describe(Fields& fields) {
    fields("OwnRigidbodys", OwnRigidbodys);
    fields("AddForce", AddForce);
    fields("DirectionValue", DirectionValue);
    fields("AddForceMode", AddForceMode);
    fields("IsMove", IsMove);
}

void MoveController::OnFixedUpdate() {
    if (!IsMove) return;
    // Key states subtract as 1 or 0: Left alone gives 1, Right alone -1, both together 0. A
    // DirectionValue of -1 swaps the two.
    const int direction = DirectionValue * (Input::IsKeyHeld("Left") - Input::IsKeyHeld("Right"));
    for (const auto& body : OwnRigidbodys)
        if (body) body->AddForce(Axis::Forward * AddForce * static_cast<float>(direction), AddForceMode);
}

void SetRigidbodyMove::OnUpdate() {
    if (auto* body = Get<Body>()) body->AddForce(Axis::Forward * static_cast<float>(Input::IsKeyHeld("A") - Input::IsKeyHeld("D")));
}

void TestRigidbodyRotate::OnFixedUpdate() {
    constexpr float Torque = 100000;
    if (auto* body = Get<Body>(); body && Input::IsKeyHeld("O")) body->AddRelativeTorque(Axis::Right * Torque);
}

void ExplodeForce::Describe(Fields& fields) {
    fields("OwnRigidbody", OwnRigidbody);
    fields("AddForce", AddForce);
    fields("UseForceMode", UseForceMode);
    fields("Button", _button);
}

void ExplodeForce::OnStart() {
    constexpr float Radius = 1;
    if (!_button) return;
    _button->Clicked.Listen(*this, [this] {
        // The body and the position are read at the click, not at the start. The blast is centred
        // one unit along x from this component's node, whichever body it pushes.
        if (OwnRigidbody)
            OwnRigidbody->AddExplosionForce(static_cast<float>(AddForce), GetNode().Position() + Axis::Right, Radius, UseForceMode);
    });
}

}  // namespace rt
