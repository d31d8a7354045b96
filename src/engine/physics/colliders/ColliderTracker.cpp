/*
 * Keeps a live collider's shape in the solver in step with its node and its material. SetCarrier
 * only drops the old shape and marks the collider as reshaped; the next Update then makes the new
 * one through Rebuild. An unchanged pose version skips the geometry and pose work, while layer,
 * material and the stay flags are still copied to an existing shape.
 */
#include "engine/physics/colliders/ColliderTracker.h"

#include "engine/physics/bodies/Body.h"
#include "engine/physics/world/Refusal.h"
#include "engine/scene/Node.h"

namespace rt {
namespace {

/// A world scale is read from a matrix, and wavers by less than this as its node turns.
constexpr float ScaleTolerance = 1e-3f;

}  // namespace

bool ColliderTracker::SetCarrier(Body* body, BodyState* state) {
    // Without a shape the trigger flag cannot be out of date, since Rebuild reads it when it makes
    // one.
    if (body == _body && (!_shape || _shape->IsTrigger == Source.IsTrigger())) return false;
    DropShape();
    _body = body;
    _bodyState = state;
    Source._isReshaped = true;
    return true;
}

void ColliderTracker::DropShape() {
    if (_shape) _solver.Remove(*_shape);
    _shape.reset();
}

void ColliderTracker::Update() {
    _isSettled = false;
    const Node& node = Source.GetNode();
    const bool isReshaped = std::exchange(Source._isReshaped, false) || !_poseVersion;
    if (std::exchange(_poseVersion, node.PoseVersion()) != node.PoseVersion() || isReshaped) {
        const Pose pose = _body ? PoseInCarrier() : Pose{node.TransformPoint(Source.Center()), node.Rotation()};
        const Vec3 scale = node.WorldScale();
        if (Refuse(IsSane(pose) && IsSane(scale), Source, "pose")) return;
        // _scale is the scale last built for, so slow growth adds up until it passes the
        // tolerance: from 1, a change to 1.0005 on one axis keeps the geometry and 1.002 rebuilds
        // it.
        if (isReshaped || glm::distance(scale, _scale) > ScaleTolerance) Rebuild(scale);
        if (_shape && (isReshaped || !pose.IsNear(_shape->LocalPose()))) _shape->SetPose(pose);
    }
    _isSettled = true;
    if (!_shape) return;
    _shape->Disturbed |= std::exchange(_shape->Layer, node.Layer()) != node.Layer();
    _shape->Material = Source.Material();
    const Node* carrierNode = _body && &_body->GetNode() != &node ? &_body->GetNode() : nullptr;
    const auto hears = [&](bool ofTriggers) { return node.HearsStay(ofTriggers) || (carrierNode && carrierNode->HearsStay(ofTriggers)); };
    _shape->HeardInTriggerStay = hears(true);
    _shape->HeardInCollisionStay = hears(false);
}

void ColliderTracker::Rebuild(Vec3 scale) {
    _scale = scale;
    // A node that a tween shrinks away is no error.
    const bool isFlat = glm::any(glm::lessThan(glm::abs(scale), Vec3(ScaleTolerance)));
    const std::optional<Geometry> geometry = isFlat ? std::nullopt : Source.MakeGeometry(scale);
    if (!geometry) return DropShape();
    if (!_shape) {
        _shape = std::make_unique<CollisionShape>(ShapeOrigin{&Source, _body}, _bodyState, Source.IsTrigger());
        _solver.Add(*_shape);
    }
    _shape->SetGeometry(*geometry);
}

// From the local poses, so that it does not waver with the body's place in the world.
Pose ColliderTracker::PoseInCarrier() const {
    // The body has to be on this node or above it, or the walk runs past the root. With a centre
    // at x = 1, a node at x = 3 scaled by 2 and a body scaled by 2, x becomes 2, then 5, then 10.
    Pose pose{Source.Center()};
    for (const Node* node = &Source.GetNode(); node != &_body->GetNode(); node = node->Parent()) {
        pose.Position *= node->LocalScale();
        pose = Pose{node->LocalPosition(), node->LocalRotation()} * pose;
    }
    pose.Position *= _body->GetNode().WorldScale();
    return pose;
}

}  // namespace rt
