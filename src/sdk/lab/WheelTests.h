#pragma once

// Components of the physics lab that try the ray wheels.

#include <vector>

#include "engine/physics/bodies/Body.h"
#include "engine/physics/colliders/WheelCollider.h"

namespace rt {

struct TestAxle {
    Handle<WheelCollider> leftWheel, rightWheel;
    bool motor = false;
    bool steering = false;

    void Describe(Fields& fields);
};

/// The up and down arrows drive a car, by its wheels or by pushing it.
class TestCarDrive final : public Component {
public:
    Handle<Body> RootRigidbody;
    std::vector<TestAxle> axles;
    float maxMotorTorque = 100;
    float maxSteeringAngle = 0;  ///< degrees; the test drive only goes straight
    bool IsUseRigidbodyForce = false;

    void Describe(Fields& fields) override;

private:
    void OnFixedUpdate() override;
};

/// The left and right arrows turn its body.
class RotateCtrl final : public Component {
public:
    Handle<WheelCollider> Wheel;

    /// Turns by steering the wheel instead.
    void UseWheelCollider();
    void Describe(Fields& fields) override;

private:
    void OnFixedUpdate() override;
};

}  // namespace rt
