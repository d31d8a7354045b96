#pragma once

#include <memory>

#include "engine/physics/colliders/Collider.h"
#include "engine/physics/solver/Solver.h"
#include "engine/physics/world/StirList.h"

namespace rt {

/// Keeps one live collider's shape in the solver, and in step with its node.
class ColliderTracker {
public:
    ColliderTracker(Collider& collider, Solver& solver) : Source(collider), _solver(solver) {}
    ~ColliderTracker() { DropShape(); }
    ColliderTracker(const ColliderTracker&) = delete;
    ColliderTracker& operator=(const ColliderTracker&) = delete;

    Collider& Source;

    const Body* Carrier() const { return _body; }
    /// None while the collider has no usable size.
    const CollisionShape* Shape() const { return _shape.get(); }
    /// Gives it to a body, or to none; true when that changes its shape.
    bool SetCarrier(Body* body, BodyState* state);
    void Update();
    /// Whether the last update left nothing to do until the collider or its node changes.
    bool IsSettled() const { return _isSettled; }
    void Unsettle() { _isSettled = false; }

    StirMark Mark;  ///< kept by the simulation

private:
    void DropShape();
    void Rebuild(Vec3 scale);
    Pose PoseInCarrier() const;

    Solver& _solver;
    Body* _body = nullptr;
    BodyState* _bodyState = nullptr;
    std::unique_ptr<CollisionShape> _shape;
    std::optional<std::uint32_t> _poseVersion;
    Vec3 _scale{0};
    bool _isSettled = false;
};

}  // namespace rt
