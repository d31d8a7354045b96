#pragma once

#include <cstdint>

#include "engine/physics/solver/BodyState.h"
#include "engine/physics/world/StirList.h"
#include "engine/scene/Component.h"

namespace rt {

/// How a push is meant. Each acts during the next step, and only then.
enum class ForceMode {
    Force,           ///< mass times units per second squared
    Acceleration,    ///< units per second squared, whatever the mass
    Impulse,         ///< mass times units per second
    VelocityChange,  ///< units per second, whatever the mass
};

/// Makes its node move by physics, together with the colliders on and below it. Vectors are in world space unless
/// they say otherwise. A value that is not finite is refused with a logged error.
class Body : public Component {
public:
    /// Whether its node is drawn between the last two steps instead of at the last.
    bool Interpolate = true;

    float Mass() const { return _state.Settings.Mass; }
    void SetMass(float mass);
    /// In its own space; in place of the middle of its solid colliders.
    void SetCenterOfMass(Vec3 center);
    Vec3 WorldCenterOfMass() const;
    /// The share of its velocity, and of its angular velocity, that it loses per second.
    void SetLinearDamping(float damping);
    void SetAngularDamping(float damping);
    /// Radians per second; 7 at first, and may be infinite.
    void SetMaxAngularSpeed(float speed);
    Freeze Frozen() const { return _state.Settings.Frozen; }
    void SetFrozen(Freeze frozen) { Change(&BodySettings::Frozen, frozen); }
    void SetUseGravity(bool useGravity) { Change(&BodySettings::UseGravity, useGravity); }
    /// A kinematic body moves only when it is told to, and pushes everything else aside.
    bool IsKinematic() const { return _state.Settings.IsKinematic; }
    void SetKinematic(bool isKinematic) { Change(&BodySettings::IsKinematic, isKinematic); }

    /// Its pose as of the last step; its node may be drawn up to a step behind.
    Vec3 Position() const { return CurrentPose().Position; }
    Quat Rotation() const { return CurrentPose().Rotation; }
    /// These two teleport it, as moving its node does: that gives no velocity and carries nothing along.
    void SetPosition(Vec3 position) { Teleport({position, Rotation()}); }
    void SetRotation(Quat rotation) { Teleport({Position(), rotation}); }
    /// These two move a kinematic body during the next step, carrying what rides on it. They teleport any other.
    void MovePosition(Vec3 position) { Move({position, _state.Target.value_or(CurrentPose()).Rotation}); }
    void MoveRotation(Quat rotation) { Move({_state.Target.value_or(CurrentPose()).Position, rotation}); }

    /// Of its centre of mass.
    Vec3 Velocity() const { return _state.Velocity; }
    void SetVelocity(Vec3 velocity) { WriteVelocity(_state.Velocity, velocity); }
    /// Radians per second.
    Vec3 AngularVelocity() const { return _state.AngularVelocity; }
    void SetAngularVelocity(Vec3 velocity) { WriteVelocity(_state.AngularVelocity, velocity); }
    Vec3 VelocityAt(Vec3 point) const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// These two take their vector in the body's own space.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force) { AddForce(Rotation() * force, mode); }
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * torque, mode); }
    /// Pushes its nearest point away from `center`, fading to nothing at `radius`; with a radius of 0 it does not fade.
    void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

    /// A body that lies still falls asleep and costs nothing, until something pushes or touches it.
    bool IsSleeping() const { return _state.Asleep; }
    void Sleep();
    void WakeUp() { _state.Wake(); }

    void Describe(Fields& fields) override;

private:
    friend class Simulation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep keep) override;
    void OnNodeChanged(NodeChange change) override;

    template <class T>
    void Change(T BodySettings::*setting, const T& value) {
        if (_state.Settings.*setting == value) return;
        _state.Settings.*setting = value;
        _state.NeedsWelding = true;
        _state.Wake();
    }
    const Pose& CurrentPose() const;
    void Teleport(Pose pose);
    void Move(Pose pose);
    void WriteVelocity(Vec3& velocity, Vec3 value);
    /// The push as a force or an acceleration that lasts a step; none when it is refused or nothing.
    std::optional<Vec3> AcceptPush(Vec3 push, ForceMode mode);

    /// Takes over a move of its node that the simulation did not make.
    void FollowNode(bool wasReparented = false) const;
    void JumpTo(const Pose& pose) const;
    /// Puts its node `alpha` of the way through the last step.
    void Show(float alpha);
    void WriteNode(const Pose& pose) const;
    void RememberNode() const;
    /// Asleep, and its node shows its pose: until it wakes or its node moves, following and showing it change nothing.
    bool IsStill() const;

    // Mutable because a reading first catches up with the node.
    mutable BodyState _state;
    mutable Pose _written;     ///< what the node was last asked to show
    mutable Pose _shown;       ///< the node's world pose after that
    mutable Pose _shownLocal;  ///< and its local one
    mutable std::optional<std::uint32_t> _shownVersion;
    StirMark _stir;  ///< kept by the simulation
};

}  // namespace rt
