#pragma once

// Components of the physics lab that push a body about from the keyboard.

#include <vector>

#include "engine/physics/bodies/Body.h"

namespace rt {

class Button;

/// The left and right arrows push a set of bodies along z.
class MoveController final : public Component {
public:
    std::vector<Handle<Body>> OwnRigidbodys;
    float AddForce = 100;
    int DirectionValue = 1;
    ForceMode AddForceMode = ForceMode::Acceleration;
    bool IsMove = false;

    void Describe(Fields& fields) override;

private:
    void OnFixedUpdate() override;
};

/// A pushes its body forward, D back.
class SetRigidbodyMove final : public Component {
private:
    void OnUpdate() override;
};

/// O spins its body hard.
class TestRigidbodyRotate final : public Component {
private:
    void OnFixedUpdate() override;
};

/// A button sets off a blast beside its body.
class ExplodeForce final : public Component {
public:
    Handle<Body> OwnRigidbody;
    int AddForce = 0;
    ForceMode UseForceMode = ForceMode::Force;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Button> _button;
};

}  // namespace rt
