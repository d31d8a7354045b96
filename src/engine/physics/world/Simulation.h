#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bodies/Body.h"
#include "engine/physics/bodies/Joint.h"
#include "engine/physics/colliders/ColliderTracker.h"
#include "engine/physics/world/LayerMatrix.h"
#include "engine/physics/world/StirList.h"

namespace rt {

/// Joins the live bodies, colliders and joints to the solver. Private to the engine, which owns the one there is.
class Simulation {
public:
    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    static Simulation& Current() { return *_current; }

    /// Simulates one fixed step, writes the result to the nodes and reports what touches.
    void Step();
    /// Puts the nodes `alpha` of the way through the last step: between two steps for drawing, at its end for the fixed hooks.
    void Show(float alpha);

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// Has the colliders look for their bodies again.
    void HierarchyChanged() { _hierarchyChanged = true; }
    /// Has the passes over the bodies visit this one again, from now until it lies still.
    void Stir(Body& body) { _stirredBodies.Stir(body); }
    /// Has the collider's shape brought up to date with it and its node again.
    void Stir(ColliderTracker& tracker);
    /// Stirs the colliders that the body carries.
    void StirCarried(const Body& body);
    void Ignore(Collider& a, Collider& b);
    const PhysicsWork& Work() const { return _solver.Work(); }

    /// Brings the solver up to date with the components and their nodes.
    void Sync();
    void SyncIfStale(const Body& body);
    std::optional<Bounds> BoundsOf(const Collider& collider);
    std::optional<Solver::RayHit> Cast(const Ray& ray, float length, const std::function<bool(const CollisionShape&)>& accepts);

private:
    struct TrackedJoint {
        Joint* Source;
        std::unique_ptr<JointLink> Link;  ///< none while one of its bodies is not live
    };

    void SortOutHierarchy();
    void SyncJoint(TrackedJoint& joint);
    void Unlink(TrackedJoint& joint);
    bool MayMeet(const CollisionShape& a, const CollisionShape& b) const;

    static inline Simulation* _current = nullptr;

    Solver _solver;
    std::shared_ptr<const LayerMatrix> _layers;
    std::vector<Body*> _bodies;  ///< those higher in the tree first
    std::vector<std::unique_ptr<ColliderTracker>> _colliders;
    StirList<Body, &Body::_stir> _stirredBodies;
    StirList<ColliderTracker, &ColliderTracker::Mark> _stirredColliders;
    std::vector<TrackedJoint> _joints;
    bool _hierarchyChanged = false;
    TouchReports _touches;
};

}  // namespace rt
