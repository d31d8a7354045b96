/*
 * Keeps lists of the registered bodies, colliders and joints and carries their changes to the
 * solver. Sync does this in a fixed order, and Step, Cast and BoundsOf start with it so that they
 * work on current data. Step then runs the solver, shows the result on the nodes and delivers the
 * touches. Passes over bodies and colliders visit the stirred ones, whose lists follow the order
 * of the full lists; whoever reorders or shortens a full list has to rank its stirred list again.
 */
#include "engine/physics/world/Simulation.h"

#include "engine/core/runtime/Time.h"
#include "engine/physics/colliders/TouchDelivery.h"
#include "engine/physics/world/Physics.h"
#include "engine/physics/world/Refusal.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

int DepthOf(const Body* body) {
    int depth = 0;
    for (const Node* node = &body->GetNode(); node; node = node->Parent()) ++depth;
    return depth;
}

bool IsUsable(const AxisJoint& joint) {
    const Spring& spring = joint.Pull;
    // The three spring numbers are packed into a vector just to check them in one call. The target
    // may be negative, stiffness and damping may not.
    return IsSane(joint.Direction) && Normalized(joint.Direction) != Vec3(0) && IsSane(joint.Anchor) &&
           IsSane(joint.ConnectedAnchor.value_or(Vec3(0))) && IsSane(Vec3(spring.Stiffness, spring.Damping, spring.Target)) &&
           spring.Stiffness >= 0 && spring.Damping >= 0;
}

}  // namespace

Simulation::Simulation() : _solver([this](const CollisionShape& a, const CollisionShape& b) { return MayMeet(a, b); }) { _current = this; }

Simulation::~Simulation() { _current = nullptr; }

void Simulation::Add(Body& body) {
    // The body goes to the end for now; the hierarchy flag has the next Sync sort it in by depth.
    body._stir.Rank = static_cast<std::uint32_t>(_bodies.size());
    _bodies.push_back(&body);
    body._state.Holder = &body;
    Stir(body);
    _solver.Add(body._state);
    HierarchyChanged();
}

void Simulation::Remove(Body& body) {
    // Colliders and joint links let go of the body's state before the solver does. The joints stay
    // tracked without a link, so SyncJoint can link them again once both bodies are live.
    for (const auto& collider : _colliders) {
        if (collider->Carrier() == &body && collider->SetCarrier(nullptr, nullptr)) Stir(*collider);
    }
    for (TrackedJoint& joint : _joints) {
        if (joint.Link && (&joint.Link->First == &body._state || &joint.Link->Second == &body._state)) Unlink(joint);
    }
    _solver.Remove(body._state);
    _stirredBodies.Remove(body);
    body._state.Holder = nullptr;
    std::erase(_bodies, &body);
    _stirredBodies.Rank(_bodies);
    HierarchyChanged();
}

void BodyState::Stir() {
    // Both are unset at times: Owner while no weld holds the body, Holder while it is not
    // registered here.
    if (Owner) Owner->Stir();
    if (Holder) Simulation::Current().Stir(*Holder);
}

void Simulation::Add(Collider& collider) {
    ColliderTracker& tracker = *_colliders.emplace_back(std::make_unique<ColliderTracker>(collider, _solver));
    tracker.Mark.Rank = static_cast<std::uint32_t>(_colliders.size() - 1);
    collider._tracker = &tracker;
    Stir(tracker);
    HierarchyChanged();
}

void Simulation::Remove(Collider& collider) {
    const auto tracker = std::ranges::find(_colliders, &collider, [](const auto& each) { return &each->Source; });
    // The stirred list holds a plain pointer to the tracker, which the erase below destroys, so it
    // has to leave that list first.
    _stirredColliders.Remove(**tracker);
    collider._tracker = nullptr;
    _colliders.erase(tracker);
    _stirredColliders.Rank(_colliders);
}

void Simulation::Stir(ColliderTracker& tracker) {
    // Sync drops settled trackers from the list, so the tracker has to count as unsettled again as
    // well as be listed.
    tracker.Unsettle();
    _stirredColliders.Stir(tracker);
}

void Simulation::StirCarried(const Body& body) {
    for (const CollisionShape* shape : body._state.Shapes) {
        if (const Collider* collider = shape->Origin.Source.Get(); collider && collider->_tracker) Stir(*collider->_tracker);
    }
}

void Simulation::Add(Joint& joint) { _joints.push_back({&joint, nullptr}); }

void Simulation::Remove(Joint& joint) {
    const auto tracked = std::ranges::find(_joints, &joint, &TrackedJoint::Source);
    Unlink(*tracked);
    _joints.erase(tracked);
}

void Simulation::Unlink(TrackedJoint& joint) {
    // The solver lets go of the link before it is destroyed.
    if (joint.Link) _solver.Remove(*joint.Link);
    joint.Link.reset();
}

void Simulation::Ignore(Collider& a, Collider& b) {
    // Clears out empty handles, so the list does not fill up with them. The pair is noted on `a`
    // alone, which is enough because MayMeet looks at both sides.
    std::erase(a._ignored, Handle<Collider>());
    if (std::ranges::find(a._ignored, Handle(&b)) != a._ignored.end()) return;
    a._ignored.emplace_back(&b);
    a.Reshape();
}

bool Simulation::MayMeet(const CollisionShape& a, const CollisionShape& b) const {
    const auto ignores = [](const ShapeOrigin& one, const ShapeOrigin& other) {
        return std::ranges::find(one.Source->_ignored, other.Source) != one.Source->_ignored.end();
    };
    // Relies on Step having set `_layers` before the solver runs.
    return _layers->Meet(a.Layer, b.Layer) && !ignores(a.Origin, b.Origin) && !ignores(b.Origin, a.Origin);
}

void Simulation::Sync() {
    // Carriers are sorted out before the shapes are updated, and joints follow the bodies because
    // SyncJoint may take a rest pose from where they stand. The flag is cleared first, so a change
    // reported meanwhile waits for the next Sync.
    if (std::exchange(_hierarchyChanged, false)) SortOutHierarchy();
    _stirredBodies.ForEach([](const Body& body) { body.FollowNode(); });
    _stirredColliders.ForEach([](ColliderTracker& tracker) { tracker.Update(); });
    _stirredColliders.DropIf([](const ColliderTracker& tracker) { return tracker.IsSettled(); });
    for (TrackedJoint& joint : _joints) SyncJoint(joint);
    _solver.Refresh();
}

void Simulation::SyncIfStale(const Body& body) {
    if (_hierarchyChanged || body._state.NeedsWelding) Sync();
}

void Simulation::SortOutHierarchy() {
    // A stable sort by depth puts bodies higher in the tree first and leaves those of equal depth
    // in their order.
    std::ranges::stable_sort(_bodies, {}, DepthOf);
    _stirredBodies.Rank(_bodies);
    for (const auto& collider : _colliders) {
        Body* body = collider->Source.AttachedBody();
        if (collider->SetCarrier(body, body ? &body->_state : nullptr)) Stir(*collider);
    }
}

void Simulation::SyncJoint(TrackedJoint& tracked) {
    Joint& joint = *tracked.Source;
    if (!tracked.Link) {
        Body* body = joint.Get<Body>();
        Body* other = joint.ConnectedBody();
        if (!body || !other || body == other || !body->IsLive() || !other->IsLive()) return;
        // The pose of the body as seen from the other: at x = 5 and x = 2 without rotation, it is
        // x = 3. It is kept in the joint, so linking again later restores the first arrangement,
        // not the present one.
        if (!joint._rest) joint._rest = other->_state.Current.Inverse() * body->_state.Current;
        tracked.Link = std::make_unique<JointLink>(joint._kind, body->_state, other->_state);
        tracked.Link->SetFrame({*joint._rest});
        _solver.Add(*tracked.Link);
    }
    if (joint._kind == JointKind::Fixed) return;

    auto& axial = static_cast<AxisJoint&>(joint);
    if (Refuse(IsUsable(axial), joint, "joint settings")) {
        // Refused settings are overwritten with those the link holds, so the next Sync does not
        // meet them again.
        axial.Direction = tracked.Link->Frame().Axis;
        axial.Anchor = tracked.Link->Frame().Anchor;
        axial.ConnectedAnchor = tracked.Link->Frame().Rest * axial.Anchor;
        axial.Pull = tracked.Link->Pull;
    }
    Pose rest = *joint._rest;
    // Shifts the rest pose until the anchor falls on the connected anchor: (0, 1, 0) and (3, 1, 0)
    // without rotation give a position of (3, 0, 0).
    if (axial.ConnectedAnchor) rest.Position = *axial.ConnectedAnchor - rest.Rotation * axial.Anchor;
    tracked.Link->SetFrame({rest, axial.Anchor, Normalized(axial.Direction)});
    // Stores the new spring and compares it with the old one; an unchanged spring must not wake
    // the body at every Sync.
    if (std::exchange(tracked.Link->Pull, axial.Pull) != axial.Pull) tracked.Link->First.Wake();
}

void Simulation::Step() {
    if (_bodies.empty() && _colliders.empty()) return;
    if (!_layers) _layers = Assets::Load<LayerMatrix>(LayerMatrix::Path);
    // If nothing could be loaded, an empty matrix stands in, with which all layers meet.
    if (!_layers) _layers = std::make_shared<LayerMatrix>();

    Sync();
    _touches.Reports.clear();
    _touches.Contacts.clear();
    _solver.Step(Time::FixedDelta, Physics::Gravity, _touches);
    _stirredBodies.ForEach([](Body& body) { body.Show(1); });
    _stirredBodies.DropIf([](const Body& body) { return body.IsStill(); });
    // Touches go out last, when the nodes already show the end of the step and the stirred list
    // has been trimmed.
    Deliver(_touches);
}

void Simulation::Show(float alpha) {
    // All bodies follow their nodes before the first one is shown, since showing writes to nodes
    // and could hide or distort a change not yet taken over.
    _stirredBodies.ForEach([](const Body& body) { body.FollowNode(); });
    _stirredBodies.ForEach([alpha](Body& body) { body.Show(alpha); });
    _stirredBodies.DropIf([](const Body& body) { return body.IsStill(); });
}

std::optional<Bounds> Simulation::BoundsOf(const Collider& collider) {
    Sync();
    const auto tracker = std::ranges::find_if(_colliders, [&](const auto& each) { return &each->Source == &collider; });
    // There is no answer for a collider that is not registered or has no shape at present.
    if (tracker == _colliders.end() || !(*tracker)->Shape()) return std::nullopt;
    return (*tracker)->Shape()->WorldBounds();
}

std::optional<Solver::RayHit> Simulation::Cast(const Ray& ray, float length, const std::function<bool(const CollisionShape&)>& accepts) {
    Sync();
    return _solver.Cast(ray.Origin, ray.Direction, length, accepts);
}

}  // namespace rt
