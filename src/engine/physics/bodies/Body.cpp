/*
 * Keeps a node and the state that the simulation steps in agreement, in both directions. Show and
 * WriteNode put the body's pose on the node, and RememberNode notes the node's version afterwards.
 * When that version has changed, FollowNode knows that something else moved the node and takes the
 * move over; pose readings go through it first. Setters check their value before storing it, and
 * pushes add up in a load kept in the state.
 */
#include "engine/physics/bodies/Body.h"

#include "engine/core/runtime/Time.h"
#include "engine/physics/world/Refusal.h"
#include "engine/physics/world/Simulation.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

constexpr float LeastMass = 1e-6f;

// A NaN fails the comparison, so it is refused along with zero and negative masses.
bool IsMass(float mass) { return mass >= LeastMass && IsSane(mass); }
bool IsDamping(float damping) { return damping >= 0 && IsSane(damping); }
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

Pose WorldPoseOf(const Node& node) { return {node.Position(), node.Rotation()}; }
Pose LocalPoseOf(const Node& node) { return {node.LocalPosition(), node.LocalRotation()}; }

}  // namespace

void Body::Describe(Fields& fields) {
    // The fields are bound straight to the settings, past the setters' checks; OnCreate makes up
    // for that.
    BodySettings& settings = _state.Settings;
    fields("Mass", settings.Mass);
    fields("CenterOfMass", settings.CenterOfMass);
    fields("LinearDamping", settings.LinearDamping);
    fields("AngularDamping", settings.AngularDamping);
    fields("MaxAngularSpeed", settings.MaxAngularSpeed);
    fields("Frozen", settings.Frozen);
    fields("UseGravity", settings.UseGravity);
    fields("IsKinematic", settings.IsKinematic);
    fields("Interpolate", Interpolate);
}

// What came from data goes through the same checks as what comes from code.
void Body::OnCreate() {
    const BodySettings given = _state.Settings;
    // The checked values go back to their defaults first, so a refused one leaves its default: a
    // mass of -1 in the data ends as 1. The three flags kept here need no check.
    _state.Settings = {.Frozen = given.Frozen, .UseGravity = given.UseGravity, .IsKinematic = given.IsKinematic};
    SetMass(given.Mass);
    if (given.CenterOfMass) SetCenterOfMass(*given.CenterOfMass);
    SetLinearDamping(given.LinearDamping);
    SetAngularDamping(given.AngularDamping);
    SetMaxAngularSpeed(given.MaxAngularSpeed);
}

void Body::OnEnable() {
    FollowNode();
    // FollowNode may find nothing new and leave an older Previous in place, and the node would
    // then be drawn between two stale poses.
    _state.Previous = _state.Current;
    _state.Wake();
    Simulation::Current().Add(*this);
}

void Body::OnDisable() {
    Simulation::Current().Remove(*this);
    _state.Velocity = _state.AngularVelocity = Vec3(0);
    _state.Load = {};
    _state.Target.reset();
}

void Body::OnParentChanged(Keep keep) {
    // Reparenting that keeps the world pose changes the local one, which would otherwise look like
    // a deliberate move of the node.
    FollowNode(keep == Keep::WorldPose);
    Simulation::Current().HierarchyChanged();
}

void Body::OnNodeChanged(NodeChange change) {
    if (!_state.Holder) return;
    if (change == NodeChange::Pose) Simulation::Current().Stir(*this);
    // What the colliders that it carries hear depends on its node too.
    if (change == NodeChange::Hearing) Simulation::Current().StirCarried(*this);
}

void Body::SetMass(float mass) {
    // Refuse answers true when its condition fails. Change then ignores a value equal to the
    // present one, so setting it again does not wake the body.
    if (!Refuse(IsMass(mass), *this, "mass")) Change(&BodySettings::Mass, mass);
}

void Body::SetCenterOfMass(Vec3 center) {
    // The explicit optional lets Change deduce one type from both of its arguments.
    if (!Refuse(IsSane(center), *this, "centre of mass")) Change(&BodySettings::CenterOfMass, std::optional(center));
}

void Body::SetLinearDamping(float damping) {
    if (!Refuse(IsDamping(damping), *this, "damping")) Change(&BodySettings::LinearDamping, damping);
}

void Body::SetAngularDamping(float damping) {
    if (!Refuse(IsDamping(damping), *this, "damping")) Change(&BodySettings::AngularDamping, damping);
}

void Body::SetMaxAngularSpeed(float speed) {
    // Skips IsSane because infinity is allowed here; a NaN still fails the comparison.
    if (!Refuse(speed >= 0, *this, "angular speed limit")) Change(&BodySettings::MaxAngularSpeed, speed);
}

Vec3 Body::WorldCenterOfMass() const {
    if (_state.Settings.CenterOfMass) return CurrentPose() * *_state.Settings.CenterOfMass;
    // Without a centre of its own the body uses the one in its state, which may be out of date
    // until the simulation has synced.
    Simulation::Current().SyncIfStale(*this);
    return CurrentPose() * _state.Center;
}

// With no linear velocity, an angular one of (0, 0, 2) and a point 3 units along x from the centre
// of mass, the result is (0, 6, 0).
Vec3 Body::VelocityAt(Vec3 point) const { return Velocity() + glm::cross(AngularVelocity(), point - WorldCenterOfMass()); }

const Pose& Body::CurrentPose() const {
    FollowNode();
    return _state.Current;
}

void Body::Teleport(Pose pose) {
    if (Refuse(IsSane(pose), *this, "pose")) return;
    JumpTo(pose);
    WriteNode(_state.Current);
}

void Body::Move(Pose pose) {
    if (!IsKinematic()) return Teleport(pose);
    // The pose waits as a target. MovePosition and MoveRotation start from a waiting target, so
    // calling both before a step combines them.
    if (!Refuse(IsSane(pose), *this, "pose")) _state.Target = Pose{pose.Position, glm::normalize(pose.Rotation)};
}

void Body::WriteVelocity(Vec3& velocity, Vec3 value) {
    // Writing the velocity that a body already has leaves it asleep, such as zero to a sleeping
    // one.
    if (Refuse(IsSane(value), *this, "velocity") || value == velocity) return;
    velocity = value;
    _state.VelocityWritten = true;
    _state.Wake();
}

std::optional<Vec3> Body::AcceptPush(Vec3 push, ForceMode mode) {
    if (Refuse(IsSane(push), *this, "force") || push == Vec3(0)) return std::nullopt;
    _state.Wake();
    // Spreads a one-time push over the step. With a step of 0.02 seconds an impulse of 10 becomes
    // a force of 500, which adds up to 10 again by its end.
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange ? push / Time::FixedDelta : push;
}

void Body::AddForce(Vec3 force, ForceMode mode) {
    if (const auto push = AcceptPush(force, mode))
        (IgnoresMass(mode) ? _state.Load.CentralAcceleration : _state.Load.CentralForce) += *push;
}

void Body::AddForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    // Checked before AcceptPush, which wakes the body, so a refused point leaves it asleep.
    if (Refuse(IsSane(point), *this, "point of a force")) return;
    const auto push = AcceptPush(force, mode);
    if (!push) return;
    // The moments are taken about the body's position, not its centre of mass, so these sums stay
    // apart from the central ones, which have no moment.
    BodyLoad& load = _state.Load;
    (IgnoresMass(mode) ? load.Acceleration : load.Force) += *push;
    (IgnoresMass(mode) ? load.AccelerationMoment : load.ForceMoment) += glm::cross(point - Position(), *push);
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
    // A pure torque is the same about any point, so it can join the moments of forces. An angular
    // acceleration gets its own sum, since it scales with inertia and not with mass.
    if (const auto push = AcceptPush(torque, mode))
        (IgnoresMass(mode) ? _state.Load.AngularAcceleration : _state.Load.ForceMoment) += *push;
}

void Body::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
    if (Refuse(IsSane(center), *this, "centre of an explosion")) return;
    // Brings the list of shapes and their bounds up to date before they are read below.
    Simulation::Current().Sync();
    // The starting guess also serves a body without solid shapes, which is then pushed at its
    // centre of mass.
    Vec3 nearest = WorldCenterOfMass();
    for (const CollisionShape* shape : _state.Shapes) {
        const Bounds bounds = shape->WorldBounds();
        const Vec3 point = glm::clamp(center, bounds.Min, bounds.Max);
        if (!shape->IsTrigger && glm::distance(point, center) < glm::distance(nearest, center)) nearest = point;
    }
    // At distance 4 with a radius of 10 the strength is 0.6. Beyond the radius it is 0, and
    // AcceptPush drops the empty push without waking the body.
    const float strength = radius > 0 ? std::max(0.f, 1 - glm::distance(nearest, center) / radius) : 1;
    // An explosion inside a shape's bounds has itself as the nearest point, which gives no
    // direction, so the centre of mass supplies one.
    const Vec3 away = Normalized((nearest == center ? WorldCenterOfMass() : nearest) - center);
    AddForceAt(away * force * strength, nearest, mode);
}

void Body::Sleep() {
    // Set directly, because WriteVelocity would wake a moving body again.
    _state.Asleep = true;
    _state.Velocity = _state.AngularVelocity = Vec3(0);
}

void Body::FollowNode(bool wasReparented) const {
    const Node& node = GetNode();
    // The remembered version is empty at first, so the first call does not stop here.
    if (node.PoseVersion() == _shownVersion) return;
    const Pose now = WorldPoseOf(node);
    if (Refuse(IsSane(now), *this, "pose")) return WriteNode(_state.Current);
    // Reading a pose back through parents can round it. Such a difference is noted but causes no
    // jump, which would wake the body.
    if (now.IsNear(_shown)) {
        _shownLocal = LocalPoseOf(node);
        _shownVersion = node.PoseVersion();
        return;
    }
    // The node is drawn a little behind the body, and a parent that carries it along must not lose that lead.
    const bool wasCarried = wasReparented || LocalPoseOf(node) == _shownLocal;
    // Say the body is at x = 10 and its node is drawn at 9.8. A parent carries the node to 14.8,
    // and the body lands on 15, keeping its lead of 0.2. Had the node itself been moved there, the
    // body would take 14.8.
    JumpTo(wasCarried && _written != _state.Current ? now * (_written.Inverse() * _state.Current) : now);
    _written = now;
    RememberNode();
}

void Body::JumpTo(const Pose& pose) const {
    // Both poses change together, so that the node is not drawn sliding across the jump.
    _state.Previous = _state.Current = {pose.Position, glm::normalize(pose.Rotation)};
    _state.Target.reset();
    _state.NeedsWelding = _state.Teleported = true;
    _state.Wake();
}

void Body::Show(float alpha) {
    // With the last step going from x = 0 to 4, an alpha of 0.25 draws the node at 1.
    const auto& [from, to] = std::tie(_state.Previous, _state.Current);
    const bool between = Interpolate && alpha < 1 && from != to;
    const Pose pose = between ? Pose{glm::mix(from.Position, to.Position, alpha), Nlerp(from.Rotation, to.Rotation, alpha)} : to;
    // When a body above has just moved this node, a kinematic body rides along and any other stays where it is.
    const bool displaced = GetNode().PoseVersion() != _shownVersion;
    if (pose != _written || (displaced && !IsKinematic())) WriteNode(pose);
}

void Body::WriteNode(const Pose& pose) const {
    GetNode().SetPosition(pose.Position);
    GetNode().SetRotation(pose.Rotation);
    _written = pose;
    // Must follow both writes; otherwise FollowNode would take the body's own write for an outside
    // move.
    RememberNode();
}

bool Body::IsStill() const {
    // Move gives a kinematic body a target without waking it, so being asleep does not prove that
    // one still.
    return _state.Asleep && !IsKinematic() && _state.Previous == _state.Current && _written == _state.Current &&
           GetNode().PoseVersion() == _shownVersion;
}

void Body::RememberNode() const {
    // Reads the pose back instead of keeping the one written, since a parent's transform may round
    // it.
    _shown = WorldPoseOf(GetNode());
    _shownLocal = LocalPoseOf(GetNode());
    _shownVersion = GetNode().PoseVersion();
}

}  // namespace rt
