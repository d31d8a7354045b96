/*
 * Carries a body on a ray cast down from the wheel's node at each fixed update. The hit distance
 * gives the compression of the spring, that gives the load, and the load limits both the sideways
 * and the driving force.
 */
#include "engine/physics/colliders/WheelCollider.h"

#include "engine/physics/world/Simulation.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

/// Sideways speed, in units per second, at which the tyre resists with all its grip.
constexpr float FullSlip = 1;

}  // namespace

void WheelCollider::Describe(Fields& fields) {
    fields("Radius", Radius);
    fields("SuspensionDistance", SuspensionDistance);
    fields("Stiffness", Stiffness);
    fields("Damping", Damping);
    fields("Friction", Friction);
    fields("MotorTorque", MotorTorque);
    fields("SteerAngle", SteerAngle);
}

Vec3 WheelCollider::WorldPosition() const { return GetNode().Position() - GetNode().Up() * _drop; }

void WheelCollider::OnFixedUpdate() {
    Body* body = FindInParents<Body>();
    if (!body) return;
    const Node& node = GetNode();
    const auto hit =
        Simulation::Current().Cast({node.Position(), -node.Up()}, SuspensionDistance + Radius,
                                   [&](const CollisionShape& shape) { return !shape.IsTrigger && shape.Origin.Carrier != body; });
    _isGrounded = hit.has_value();
    _drop = hit ? hit->Distance - Radius : SuspensionDistance;
    if (!hit) return;

    const Quat heading = node.Rotation() * AngleAxis(SteerAngle, Axis::Up);
    // In the wheel's own axes: x is sideways, y up and z the way it rolls.
    const Vec3 velocity = glm::conjugate(heading) * body->VelocityAt(hit->Point);
    // By default a hit at 0.6 leaves a drop of 0.1, so 0.2 of compression carries 70 at rest, or
    // 25 while rising at 1. The floor of zero keeps the spring from pulling the body down.
    const float load = std::max(0.f, (SuspensionDistance - _drop) * Stiffness - velocity.y * Damping);
    const float grip = load * Friction;
    const Vec3 force{-std::clamp(velocity.x / FullSlip, -1.f, 1.f) * grip, load, std::clamp(MotorTorque / Radius, -grip, grip)};
    body->AddForceAt(heading * force, hit->Point);
}

}  // namespace rt
