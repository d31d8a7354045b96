#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/values/Bounds.h"
#include "engine/physics/colliders/Collision.h"
#include "engine/physics/colliders/Geometry.h"
#include "engine/physics/colliders/PhysicsMaterial.h"
#include "engine/physics/solver/BodyState.h"
#include "engine/physics/solver/Ode.h"

namespace rt {

/// Whom the reports about a shape concern. Reports outlive the shape, hence the handles.
struct ShapeOrigin {
    Handle<Collider> Source;
    Handle<Body> Carrier;
};

/// The solver's view of one collider. A collider that changes its body or its trigger flag gets a new shape.
class CollisionShape {
public:
    CollisionShape(ShapeOrigin origin, BodyState* carrier, bool isTrigger)
        : Origin(std::move(origin)), Carrier(carrier), IsTrigger(isTrigger) {}

    const ShapeOrigin Origin;
    BodyState* const Carrier;  ///< none for scenery
    const bool IsTrigger;
    std::uint32_t Serial = 0;
    int Layer = 0;
    PhysicsMaterial Material;
    bool Disturbed = true;  ///< changed from outside since the last step, so its pairs have to be looked at again
    /// Whether a lasting touch of triggers, or of collisions, may reach a hook; if neither shape's does, it is not reported.
    bool HeardInTriggerStay = true, HeardInCollisionStay = true;

    bool IsHeardInStay(bool ofTriggers) const { return ofTriggers ? HeardInTriggerStay : HeardInCollisionStay; }

    void SetGeometry(const Geometry& geometry);
    /// `pose` is in the carrier's space, or in the world for scenery.
    void SetPose(const Pose& pose);
    /// Hangs the shape on an ODE body, in whose space the carrier stands at `carrierPose`.
    void Mount(dBodyID body, const Pose& carrierPose);

    /// Turns scenery's movement since the last step into `Drift()`.
    void MeasureDrift(float step);
    /// Puts drifting scenery where it is `seconds` before the end of the step.
    void Rewind(double seconds);
    const Vec3& Drift() const { return _drift; }

    dGeomID Geom() const { return _geom.get(); }
    const Pose& LocalPose() const { return _pose; }
    bool IsSphere() const { return std::holds_alternative<SphereGeometry>(_geometry); }
    float Volume() const;
    /// The diagonal of the inertia tensor for a mass of 1, in the shape's own space.
    Vec3 UnitInertia() const;
    Bounds WorldBounds() const;
    bool Contains(const Vec3& point) const;

private:
    void Place();

    ode::Library _library;
    Geometry _geometry;
    ode::MeshDataPtr _meshData;
    ode::GeomPtr _geom;
    Pose _pose;
    Pose _carrierPose;
    mutable std::optional<Bounds> _sceneryBounds;

    std::optional<Vec3> _lastStepPosition;
    Vec3 _lastStepVelocity{0};
    Vec3 _drift{0};
};

}  // namespace rt
