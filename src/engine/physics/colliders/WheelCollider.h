#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt {

/// A simple wheel made of a ray, which holds up and drives the body above its node. For trying things out: the
/// game's cars roll on real bodies.
class WheelCollider : public Component {
public:
    float Radius = 0.5f;
    float SuspensionDistance = 0.3f;  ///< how far below its node the hub hangs at most
    float Stiffness = 350;            ///< force per unit of compression
    float Damping = 45;               ///< force per unit per second
    float Friction = 1;
    float MotorTorque = 0;
    float SteerAngle = 0;  ///< degrees about its node's up axis

    bool IsGrounded() const { return _isGrounded; }
    /// Of its hub.
    Vec3 WorldPosition() const;

    void Describe(Fields& fields) override;

private:
    void OnFixedUpdate() override;

    float _drop = 0;
    bool _isGrounded = false;
};

}  // namespace rt
