/*
 * Wraps one ODE geom and keeps it where its own pose and its carrier's put it. SetGeometry has to
 * come first, because placing needs the geom it creates. SetPose and Mount both end in Place,
 * which also marks the shape as disturbed. For moving scenery, MeasureDrift estimates a velocity,
 * and Rewind shifts the geom back along it.
 */
#include "engine/physics/solver/CollisionShape.h"

#include <numbers>

namespace rt {

void CollisionShape::SetGeometry(const Geometry& geometry) {
    // The geom goes before the mesh data it refers to.
    _geom.reset();
    _meshData.reset();
    _geometry = geometry;
    if (const auto* box = std::get_if<BoxGeometry>(&_geometry)) {
        _geom.reset(dCreateBox(nullptr, box->Size.x, box->Size.y, box->Size.z));
    } else if (const auto* sphere = std::get_if<SphereGeometry>(&_geometry)) {
        _geom.reset(dCreateSphere(nullptr, sphere->Radius));
    } else {
        // ODE keeps pointers to these arrays instead of copying them, so they have to be the
        // shape's own and stay unchanged while the geom lives.
        const auto& mesh = std::get<MeshGeometry>(_geometry);
        _meshData.reset(dGeomTriMeshDataCreate());
        dGeomTriMeshDataBuildSingle(_meshData.get(), mesh.Vertices.data(), sizeof(Vec3), static_cast<int>(mesh.Vertices.size()),
                                    mesh.Indices.data(), static_cast<int>(mesh.Indices.size()), 3 * sizeof(std::uint32_t));
        _geom.reset(dCreateTriMesh(nullptr, _meshData.get(), nullptr, nullptr, nullptr));
    }
    if (Carrier) Carrier->NeedsWelding = true;
    Place();
}

void CollisionShape::SetPose(const Pose& pose) {
    if (pose == _pose) return;
    _pose = pose;
    // A moved trigger asks for no new welding; Place alone shifts its offset.
    if (Carrier && !IsTrigger) Carrier->NeedsWelding = true;
    Place();
}

void CollisionShape::Mount(dBodyID body, const Pose& carrierPose) {
    dGeomSetBody(Geom(), body);
    _carrierPose = carrierPose;
    Place();
}

void CollisionShape::Place() {
    Disturbed = true;
    _sceneryBounds.reset();
    const Pose pose = _carrierPose * _pose;
    const dQuaternion rotation{pose.Rotation.w, pose.Rotation.x, pose.Rotation.y, pose.Rotation.z};
    // Setting the position of a geom that has a body would move the body, so a mounted shape is
    // moved by its offset.
    if (dGeomGetBody(Geom())) {
        dGeomSetOffsetPosition(Geom(), pose.Position.x, pose.Position.y, pose.Position.z);
        dGeomSetOffsetQuaternion(Geom(), rotation);
    } else {
        dGeomSetPosition(Geom(), pose.Position.x, pose.Position.y, pose.Position.z);
        dGeomSetQuaternion(Geom(), rotation);
    }
}

// Nodes move by frames, of which a step sees one or two. Taking the slower of the last two steps' velocities evens
// that out, and makes nothing of a jump.
void CollisionShape::MeasureDrift(float step) {
    const Vec3 velocity = (_pose.Position - _lastStepPosition.value_or(_pose.Position)) / step;
    // With steps of 0.02, a lone jump of 10 measures 500, but the steps before and after it
    // measure 0, so the drift stays 0. A steady 0.1 a step gives 5.
    _drift = glm::dot(velocity, velocity) < glm::dot(_lastStepVelocity, _lastStepVelocity) ? velocity : _lastStepVelocity;
    _lastStepPosition = _pose.Position;
    _lastStepVelocity = velocity;
}

void CollisionShape::Rewind(double seconds) {
    const ode::Vector position = ode::Vector(_pose.Position) - ode::Vector(_drift) * seconds;
    dGeomSetPosition(Geom(), position.x, position.y, position.z);
}

float CollisionShape::Volume() const {
    if (const auto* box = std::get_if<BoxGeometry>(&_geometry)) return box->Size.x * box->Size.y * box->Size.z;
    if (const auto* sphere = std::get_if<SphereGeometry>(&_geometry))
        return 4 * std::numbers::pi_v<float> / 3 * sphere->Radius * sphere->Radius * sphere->Radius;
    return 0;
}

Vec3 CollisionShape::UnitInertia() const {
    if (const auto* box = std::get_if<BoxGeometry>(&_geometry)) {
        const Vec3 squared = box->Size * box->Size;
        // A cube of side 1 gets 2 / 12, about 0.167, on each axis.
        return Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) / 12.0f;
    }
    if (const auto* sphere = std::get_if<SphereGeometry>(&_geometry)) return Vec3(0.4f * sphere->Radius * sphere->Radius);
    return Vec3(0);
}

Bounds CollisionShape::WorldBounds() const {
    if (_sceneryBounds) return *_sceneryBounds;
    dReal box[6];
    dGeomGetAABB(Geom(), box);
    const Bounds bounds{Vec3(box[0], box[2], box[4]), Vec3(box[1], box[3], box[5])};
    // A carried shape moves with its body without passing through Place, so nothing would reset
    // its stored bounds.
    if (!Carrier) _sceneryBounds = bounds;
    return bounds;
}

bool CollisionShape::Contains(const Vec3& point) const {
    // Depth is positive inside, so a point right on the surface does not count, and a mesh
    // contains nothing.
    if (std::holds_alternative<BoxGeometry>(_geometry)) return dGeomBoxPointDepth(Geom(), point.x, point.y, point.z) > 0;
    return IsSphere() && dGeomSpherePointDepth(Geom(), point.x, point.y, point.z) > 0;
}

}  // namespace rt
