/*
 * Drives test bodies and wheels from held arrow keys. TestCarDrive works out a throttle of -1, 0
 * or 1 in the fixed step and gives it either to the root body or to the wheels, while RotateCtrl
 * twists its own body. UseWheelCollider stands apart: it writes to the wheel once per call.
 */
#include "sdk/lab/WheelTests.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/data/Fields.h"

namespace rt {

void TestAxle::Describe(Fields& fields) {
    fields("leftWheel", leftWheel);
    fields("rightWheel", rightWheel);
    fields("motor", motor);
    fields("steering", steering);
}

void TestCarDrive::Describe(Fields& fields) {
    fields("RootRigidbody", RootRigidbody);
    fields("axles", axles);
    fields("maxMotorTorque", maxMotorTorque);
    fields("maxSteeringAngle", maxSteeringAngle);
    fields("IsUseRigidbodyForce", IsUseRigidbodyForce);
}

void TestCarDrive::OnFixedUpdate() {
    constexpr float Acceleration = 10;  // units per second squared
    float throttle = Input::IsKeyHeld("Up") ? 1 : 0;
    // Down overrides Up when both are held.
    if (Input::IsKeyHeld("Down")) throttle = -1;
    if (IsUseRigidbodyForce) {
        if (RootRigidbody) RootRigidbody->AddForce(Axis::Forward * Acceleration * throttle, ForceMode::Acceleration);
        // Returning here leaves the wheels' torque, steering and tyres as they were last set.
        return;
    }
    for (const TestAxle& axle : axles) {
        for (const auto& wheel : {axle.leftWheel, axle.rightWheel}) {
            if (!wheel) continue;
            if (axle.steering) wheel->SteerAngle = 0;
            // Each wheel gets the full torque, not a share: two motor axles at 100 add up to 400.
            // Zero throttle is written too, or the wheel would keep its torque after the key is
            // released.
            if (axle.motor) wheel->MotorTorque = maxMotorTorque * throttle;
            // The tyre has to be the first child of the wheel's node.
            if (Node* tyre = wheel->GetNode().Child(0)) tyre->SetPosition(wheel->WorldPosition());
        }
    }
}

void RotateCtrl::Describe(Fields& fields) { fields("Wheel", Wheel); }

void RotateCtrl::OnFixedUpdate() {
    constexpr float Torque = 10;
    if (auto* body = Get<Body>())
        body->AddRelativeTorque(Axis::Up * Torque * static_cast<float>(Input::IsKeyHeld("Left") - Input::IsKeyHeld("Right")));
}

void RotateCtrl::UseWheelCollider() {
    constexpr float SteerDegrees = 50, Torque = 100;
    if (!Wheel) return;
    Wheel->SteerAngle = SteerDegrees;
    Wheel->MotorTorque = Input::IsKeyHeld("Down") ? -Torque : Torque;
    Log::Info("{}", Wheel->MotorTorque);
}

}  // namespace rt
