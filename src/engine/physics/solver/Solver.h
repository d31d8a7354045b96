#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/solver/ContactBuilder.h"
#include "engine/physics/solver/JointLink.h"
#include "engine/physics/solver/PhysicsWork.h"
#include "engine/physics/solver/ShapePairs.h"
#include "engine/physics/solver/Weld.h"

namespace rt {

/// The simulation proper: bodies, shapes and links on an ODE world. It knows nothing of nodes, and owns none of what
/// is added to it. Remove a body's shapes and links before the body.
class Solver {
public:
    /// `mayMeet` has the last word on which shapes touch.
    explicit Solver(ShapePairs::Filter mayMeet);
    ~Solver();

    void Add(BodyState& body);
    void Remove(BodyState& body);
    void Add(CollisionShape& shape);
    void Remove(CollisionShape& shape);
    void Add(JointLink& link);
    void Remove(JointLink& link);

    /// Replaces the welds that are out of date, after which every shape stands where its body does.
    void Refresh();
    void Step(float step, const Vec3& gravity, TouchReports& reports);

    struct RayHit {
        const CollisionShape* Shape;
        Vec3 Point;
        Vec3 Normal;
        float Distance;
    };
    std::optional<RayHit> Cast(const Vec3& origin, const Vec3& direction, float length,
                               const std::function<bool(const CollisionShape&)>& accepts) const;
    const PhysicsWork& Work() const { return _work; }

private:
    void Dissolve(const Weld* weld);
    std::vector<BodyState*> GatherWelded(BodyState& root) const;
    void SpreadFrozenAxes();
    bool AreJointed(const CollisionShape& a, const CollisionShape& b) const;
    void StartAwakeWelds(float step, const Vec3& gravity);
    int CountSubsteps(float step);
    void WakeIslands();
    void PutIslandsToSleep();

    ode::Library _library;
    ode::WorldPtr _world{dWorldCreate()};
    ode::GeomPtr _ray{dCreateRay(nullptr, 1)};
    ContactBuilder _contacts;
    ShapePairs _pairs;
    ShapePairs::Filter _mayMeet;

    std::vector<BodyState*> _bodies;
    std::vector<CollisionShape*> _shapes;
    std::vector<JointLink*> _links;
    Weld::AstirList _astirWelds;  ///< most of a course lies asleep, and passing over it costs memory traffic
    std::vector<std::unique_ptr<Weld>> _welds;
    std::uint32_t _lastWeld = 0;
    std::uint32_t _lastSerial = 0;
    int _lastIsland = 0;
    unsigned long _stepCount = 0;
    PhysicsWork _work;
};

}  // namespace rt
