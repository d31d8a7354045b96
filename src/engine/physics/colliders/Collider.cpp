/*
 * Describes the shapes that bodies and triggers collide with, and tells the simulation when they
 * change. Setters store a valid new value and then report it: a changed shape through Reshape, a
 * material through Stir, and the trigger flag or a new parent as a change of hierarchy.
 * MakeGeometry turns a shape and its node's scale into geometry, or into nothing when the result
 * has no usable size.
 */
#include "engine/physics/colliders/Collider.h"

#include "engine/physics/world/Refusal.h"
#include "engine/physics/world/Simulation.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/data/Fields.h"

namespace rt {
namespace {

bool IsSize(const Vec3& size) { return IsSane(size) && size.x > 0 && size.y > 0 && size.z > 0; }

}  // namespace

void Collider::Describe(Fields& fields) {
    fields("Center", _center);
    fields("IsTrigger", _isTrigger);
    fields("Material", _material);
}

void Collider::OnEnable() { Simulation::Current().Add(*this); }

void Collider::OnDisable() { Simulation::Current().Remove(*this); }

void Collider::OnParentChanged(Keep /*keep*/) { Simulation::Current().HierarchyChanged(); }

void Collider::OnNodeChanged(NodeChange /*change*/) { Stir(); }

void Collider::Stir() {
    if (_tracker) Simulation::Current().Stir(*_tracker);
}

void Collider::Reshape() {
    // Marked before the simulation is told, and kept apart from Stir because a new material or a
    // moved node leaves the shape's own values as they were.
    _isReshaped = true;
    Stir();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    // The exchange stores the new value and returns the old one, so setting the same material
    // again reports nothing.
    if (std::exchange(_material, material) != material) Stir();
}

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Simulation::Current().HierarchyChanged();
}

void Collider::SetCenter(Vec3 center) {
    if (!Refuse(IsSane(center), *this, "centre") && std::exchange(_center, center) != center) Reshape();
}

Body* Collider::AttachedBody() const {
    // The search starts at the collider's own node, and the nearest live body wins; one that is
    // not live is passed over.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (Body* body = node->Get<Body>(); body && body->IsLive()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    // A collider for which the simulation has no bounds counts as a single point at its node.
    return Simulation::Current().BoundsOf(*this).value_or(Bounds{GetNode().Position(), GetNode().Position()});
}

Vec3 Collider::ClosestPointOnBounds(Vec3 point) const {
    const Bounds bounds = WorldBounds();
    // For bounds from 0 to 2 on each axis, (5, 1, -1) gives (2, 1, 0). A point inside comes back
    // unchanged.
    return glm::clamp(point, bounds.Min, bounds.Max);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Size", _size);
}

void BoxCollider::SetSize(Vec3 size) {
    if (!Refuse(IsSize(size), *this, "size") && std::exchange(_size, size) != size) Reshape();
}

std::optional<Geometry> BoxCollider::MakeGeometry(Vec3 scale) const {
    // A negative scale mirrors a box without changing its size: (1, 2, 1) scaled by (-2, 1, 1) is
    // (2, 2, 1). A scale of 0 on one axis is refused below, even though the stored size is valid.
    const Vec3 size = _size * glm::abs(scale);
    if (Refuse(IsSize(size), *this, "size")) return std::nullopt;
    return BoxGeometry{size};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Radius", _radius);
}

void SphereCollider::SetRadius(float radius) {
    if (!Refuse(IsSize(Vec3(radius)), *this, "size") && std::exchange(_radius, radius) != radius) Reshape();
}

std::optional<Geometry> SphereCollider::MakeGeometry(Vec3 scale) const {
    // A sphere cannot stretch, so the largest axis counts: a radius of 0.5 scaled by (1, -3, 2)
    // becomes 1.5.
    const float radius = _radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    if (Refuse(IsSize(Vec3(radius)), *this, "size")) return std::nullopt;
    return SphereGeometry{radius};
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Model", _model);
}

std::optional<Geometry> MeshCollider::MakeGeometry(Vec3 scale) const {
    const auto* renderer = Get<MeshRenderer>();
    // The collider's own model comes first; the one being drawn stands in when there is none.
    const std::shared_ptr<Model> model = _model || !renderer ? _model : renderer->SharedModel;
    if (Refuse(model && !model->CollisionMesh().Indices.empty(), *this, "empty mesh")) return std::nullopt;

    MeshGeometry geometry{{}, model->CollisionMesh().Indices};
    for (const Vertex& vertex : model->CollisionMesh().Vertices) geometry.Vertices.push_back(vertex.Position * scale);
    // An odd number of negative axes turns the triangles inside out. Reversing the whole list
    // turns 0 1 2, 3 4 5 into 5 4 3, 2 1 0, which keeps the triangles together and flips their
    // winding back.
    const bool isMirrored = scale.x * scale.y * scale.z < 0;
    if (isMirrored) std::ranges::reverse(geometry.Indices);
    return geometry;
}

}  // namespace rt
