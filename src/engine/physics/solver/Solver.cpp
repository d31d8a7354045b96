/*
 * Steps a world of rigid bodies in which fixed joints merge bodies into welds, the units that ODE
 * moves. Adding or removing things leaves welds gone or out of date; Refresh builds new ones, and
 * Step begins with it because the later phases read each body's Owner. Step then wakes what was
 * disturbed, finds candidate pairs, runs short substeps of collision, load and integration,
 * reports touches and puts idle islands to sleep. The list of astir welds runs through these
 * phases, so that sleeping ones are passed over.
 */
#include "engine/physics/solver/Solver.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace rt {
namespace {

// Measured on cars of 2 to 6 wheels; docs/physics.md says what goes wrong with other values.
constexpr int Iterations = 25;
// ERP is the share of a joint's error that ODE tries to take out in one of its steps, here a
// substep: of an error of 0.1, 0.8 aims to leave 0.02.
constexpr double JointErp = 0.8;
constexpr double JointCfm = 1e-7;
constexpr double OverRelaxation = 1.3;
constexpr double MaxSeparationSpeed = 3;  ///< units per second at which overlapping shapes are pushed apart
constexpr double RestingOverlap = 0.001;  ///< units; keeps a resting contact from flickering

constexpr int LeastSubsteps = 3;
constexpr int MostSubsteps = 12;
constexpr float MaxSubstepTravel = 0.25f;  ///< units; stands in for continuous collision detection
constexpr float SleepDelay = 0.5f;         ///< seconds

}  // namespace

// The caller's filter is wrapped so that jointed bodies do not collide with each other. The
// wrapper captures this solver and reads the Owner of both carriers, so it may run only once
// Refresh has welded them.
Solver::Solver(ShapePairs::Filter mayMeet)
    : _mayMeet([this, mayMeet = std::move(mayMeet)](const CollisionShape& a, const CollisionShape& b) {
          return mayMeet(a, b) && !AreJointed(a, b);
      }) {
    dWorldSetQuickStepNumIterations(_world.get(), Iterations);
    dWorldSetQuickStepW(_world.get(), OverRelaxation);
    dWorldSetERP(_world.get(), JointErp);
    dWorldSetCFM(_world.get(), JointCfm);
    dWorldSetContactMaxCorrectingVel(_world.get(), MaxSeparationSpeed);
    dWorldSetContactSurfaceLayer(_world.get(), RestingOverlap);
    dGeomRaySetClosestHit(_ray.get(), 1);
    dGeomRaySetBackfaceCull(_ray.get(), 1);
}

// The links belong to others and may outlive the solver, but their ODE joints live in _world,
// which is destroyed right after this body runs.
Solver::~Solver() {
    for (JointLink* link : _links) link->Release();
}

void Solver::Add(BodyState& body) {
    body.NeedsWelding = true;
    _bodies.push_back(&body);
}

void Solver::Remove(BodyState& body) {
    Dissolve(body.Owner);
    std::erase(_bodies, &body);
}

// Serials start at 1 and are not reused when a shape goes. They key and order the pairs, so
// contacts come in the order in which shapes were added, not in that of their addresses.
void Solver::Add(CollisionShape& shape) {
    shape.Serial = ++_lastSerial;
    _shapes.push_back(&shape);
    if (!shape.Carrier) return;
    shape.Carrier->Shapes.push_back(&shape);
    shape.Carrier->NeedsWelding = true;
}

// The pairs hold pointers to the shape, so they are ended first; that also wakes what was resting
// on it.
void Solver::Remove(CollisionShape& shape) {
    _pairs.Forget(shape);
    std::erase(_shapes, &shape);
    if (!shape.Carrier) return;
    std::erase(shape.Carrier->Shapes, &shape);
    shape.Carrier->NeedsWelding = true;
}

void Solver::Add(JointLink& link) {
    _links.push_back(&link);
    link.First.NeedsWelding = link.Second.NeedsWelding = true;
}

// Both bodies wake because what the joint held up may now fall, and a sleeping body would not
// notice.
void Solver::Remove(JointLink& link) {
    link.Release();
    std::erase(_links, &link);
    for (BodyState* body : {&link.First, &link.Second}) {
        body->NeedsWelding = true;
        body->Wake();
    }
}

// Joints go before the weld whose ODE body they are attached to; Refresh connects them again. A
// null weld is that of a body not welded yet.
void Solver::Dissolve(const Weld* weld) {
    if (!weld) return;
    for (JointLink* link : _links)
        if (link->First.Owner == weld || link->Second.Owner == weld) link->Release();
    std::erase_if(_welds, [weld](const auto& owned) { return owned.get() == weld; });
}

void Solver::Refresh() {
    for (const BodyState* body : _bodies)
        if (body->NeedsWelding) Dissolve(body->Owner);

    // A teleported body goes first, so that the bodies fixed to it follow it instead of pulling it back.
    const std::size_t kept = _welds.size();
    // GatherWelded takes in all bodies fixed to the root, so one weld may give an Owner to bodies
    // that come later in the list, and the check of Owner then skips them.
    for (const bool teleportedOnly : {true, false})
        for (BodyState* body : _bodies)
            if (!body->Owner && (body->Teleported || !teleportedOnly))
                _welds.push_back(std::make_unique<Weld>(_world.get(), GatherWelded(*body), _astirWelds, ++_lastWeld));
    // The count was taken after the dissolving, so a difference means new welds, whose frozen axes
    // have yet to spread over the joints.
    if (_welds.size() != kept) SpreadFrozenAxes();
    for (JointLink* link : _links) link->Connect(_world.get());
}

// Also puts each body found where its joint holds it.
std::vector<BodyState*> Solver::GatherWelded(BodyState& root) const {
    std::vector<BodyState*> members{&root};
    // The list grows while it is walked, which makes this a breadth-first search: with A fixed to
    // B and B to C, root A yields A, B, C. The search for duplicates ends loops of joints.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const BodyState* placed = members[i];
        for (const JointLink* link : _links) {
            const bool fromFirst = &link->First == placed;
            if (link->Kind != JointKind::Fixed || (!fromFirst && &link->Second != placed)) continue;
            BodyState* next = fromFirst ? &link->Second : &link->First;
            if (std::ranges::find(members, next) != members.end()) continue;
            // Rest is the first body's pose in the second's space, so first = second * Rest. Going
            // from the first to the second takes the inverse.
            next->Current = placed->Current * (fromFirst ? link->Frame().Rest.Inverse() : link->Frame().Rest);
            next->Stir();
            members.push_back(next);
        }
    }
    return members;
}

// Gives welds that joints connect, directly or through others, the union of their frozen axes.
// Passes repeat until nothing changes: with links listed as B-C, A-B and only A frozen, the first
// pass reaches B, the second C, and the third finds nothing to do.
void Solver::SpreadFrozenAxes() {
    for (const auto& weld : _welds) weld->JointedFrozen = weld->Frozen();
    for (bool spreading = true; spreading;) {
        spreading = false;
        for (const JointLink* link : _links) {
            Freeze& first = link->First.Owner->JointedFrozen;
            Freeze& second = link->Second.Owner->JointedFrozen;
            spreading |= first != second;
            first = second = first | second;
        }
    }
}

// Contact joints do not count, or two bodies that touch would be taken for jointed and stop
// colliding.
bool Solver::AreJointed(const CollisionShape& a, const CollisionShape& b) const {
    return a.Carrier && b.Carrier && dAreConnectedExcluding(a.Carrier->Owner->Id(), b.Carrier->Owner->Id(), dJointTypeContact);
}

void Solver::Step(float step, const Vec3& gravity, TouchReports& reports) {
    Refresh();
    std::vector<CollisionShape*> drifting;
    for (CollisionShape* shape : _shapes) {
        if (shape->Carrier) continue;
        shape->MeasureDrift(step);
        if (shape->Drift() != Vec3(0)) drifting.push_back(shape);
    }
    // Waking comes before BeginStep, so that bodies woken here get their step's start like the
    // rest, and FindNear sees them as moving.
    _pairs.WakeDisturbed(_shapes);
    WakeIslands();
    _astirWelds.ForEach([&](Weld& weld) { weld.BeginStep(step, gravity); });
    _pairs.FindNear(_shapes, step, _mayMeet);

    const int substeps = CountSubsteps(step);
    const double substep = double{step} / substeps;
    for (JointLink* link : _links) link->Tune(substep);
    // ODE shuffles its constraints with one generator for the whole process.
    dRandSetSeed(++_stepCount);
    for (int left = substeps; left > 0; --left) {
        // Shapes without a body already stand where the step ends, so they are set back by the
        // time still left. A step of 0.02 in 4 substeps passes 0.02, 0.015, 0.01 and 0.005; the
        // call after the loop passes 0.
        for (CollisionShape* shape : drifting) shape->Rewind(left * substep);
        while (_contacts.Collide(_pairs.Near())) StartAwakeWelds(step, gravity);
        _work.Contacts += _contacts.CreateJoints(_world.get());
        _astirWelds.ForEach([&](Weld& weld) {
            if (!weld.IsMoving()) return;
            weld.ApplyLoad();
            ++_work.MovingBodies;
        });
        dWorldQuickStep(_world.get(), substep);
        ++_work.Substeps;
        _astirWelds.ForEach([&](Weld& weld) {
            if (weld.IsMoving()) weld.EndSubstep(substep);
        });
    }
    _contacts.Clear();

    for (CollisionShape* shape : drifting) shape->Rewind(0);
    _astirWelds.ForEach([&](Weld& weld) { weld.EndStep(step); });
    // Report asks IsAstir, which reads the Disturbed flags and whether welds move, so the flags
    // are cleared and islands put to sleep only afterwards. It also drops pairs that have parted,
    // which would otherwise tie islands together.
    _pairs.Report(reports);
    for (CollisionShape* shape : _shapes) shape->Disturbed = false;
    PutIslandsToSleep();
    _astirWelds.DropIf([](const Weld& weld) { return weld.IsStill(); });
}

// Lets bodies that a contact has just woken take part in the rest of the step.
void Solver::StartAwakeWelds(float step, const Vec3& gravity) {
    // A contact may wake one body of a sleeping pile, so its island is woken first. Welds already
    // moving have begun their step and must not begin it twice. The new search adds to the
    // candidates and keeps those found before.
    WakeIslands();
    _astirWelds.ForEach([&](Weld& weld) {
        if (!weld.IsMoving()) weld.BeginStep(step, gravity);
    });
    _pairs.FindNear(_shapes, step, _mayMeet);
}

// At speed 60 and a step of 0.02 the fastest weld travels 1.2 units, 4.8 times the limit, so there
// are 5 substeps. At 200 the 16 wanted are cut to 12, and a substep then covers a third of a unit.
int Solver::CountSubsteps(float step) {
    float fastest = 0;
    _astirWelds.ForEach([&](const Weld& weld) { fastest = std::max(fastest, weld.Speed()); });
    return static_cast<int>(std::clamp<float>(std::ceil(fastest * step / MaxSubstepTravel), LeastSubsteps, MostSubsteps));
}

// Wakes whole islands, then bodies jointed to something awake. A body woken through a link may
// belong to another sleeping island, so both parts repeat until no link wakes anything.
void Solver::WakeIslands() {
    for (bool spreading = true; spreading;) {
        spreading = false;
        // What is awake is astir.
        _astirWelds.ForEach([&](const Weld& weld) {
            for (const Weld::Member& member : weld.Members()) {
                // Island 0 means none. Numbers are cleared on waking, so an island is searched for
                // only once.
                if (member.State->Asleep || member.State->Island == 0) continue;
                const int island = member.State->Island;
                for (BodyState* other : _bodies) {
                    if (other->Island != island) continue;
                    other->Wake();
                    other->Island = 0;
                }
            }
        });
        // A kinematic body pulls only while it has a target; otherwise it would keep what is
        // jointed to it awake for good.
        const auto pulls = [](const BodyState& body) { return body.Settings.IsKinematic ? body.Target.has_value() : !body.Asleep; };
        for (JointLink* link : _links) {
            if (!(link->First.Asleep && pulls(link->Second)) && !(link->Second.Asleep && pulls(link->First))) continue;
            link->First.Wake();
            link->Second.Wake();
            spreading = true;
        }
    }
}

// Bodies that touch or are jointed only sleep all together, once every one of them has been still for a while.
void Solver::PutIslandsToSleep() {
    const auto isAwake = [](const BodyState* body) { return body && !body->Asleep && !body->Owner->IsKinematic(); };
    // What is awake is astir.
    bool anySleepy = false;
    _astirWelds.ForEach([&](const Weld& weld) {
        for (const Weld::Member& member : weld.Members()) anySleepy |= isAwake(member.State) && member.State->IdleTime >= SleepDelay;
    });
    if (!anySleepy) return;

    // A union-find over welds: one without an entry is its own root, and joining two groups hangs
    // one root under the other.
    std::unordered_map<const Weld*, const Weld*> parents;
    const auto rootOf = [&](const Weld* weld) {
        for (auto parent = parents.find(weld); parent != parents.end(); parent = parents.find(weld)) weld = parent->second;
        return weld;
    };
    // Kinematic bodies and shapes without a body join nothing, so two piles on one platform can
    // sleep apart.
    const auto join = [&](const BodyState* a, const BodyState* b) {
        if (!isAwake(a) || !isAwake(b)) return;
        const Weld* first = rootOf(a->Owner);
        const Weld* second = rootOf(b->Owner);
        if (first != second) parents[first] = second;
    };
    for (const JointLink* link : _links) join(&link->First, &link->Second);
    for (const auto& [key, pair] : _pairs.All())
        if (!pair.IsTrigger()) join(pair.First->Carrier, pair.Second->Carrier);

    // Groups with a member that has not been idle long enough are entered as 0 first, so that
    // try_emplace below finds them taken and leaves them awake.
    std::unordered_map<const Weld*, int> islands;  // by root; 0 for one that stays awake
    for (const BodyState* body : _bodies)
        if (isAwake(body) && body->IdleTime < SleepDelay) islands[rootOf(body->Owner)] = 0;
    for (BodyState* body : _bodies) {
        if (!isAwake(body)) continue;
        // The number is used up only if the root is new: after island 4, the first body of a group
        // enters 5 and the others find it.
        const auto [island, isNew] = islands.try_emplace(rootOf(body->Owner), _lastIsland + 1);
        if (isNew) ++_lastIsland;
        if (island->second == 0) continue;
        body->Asleep = true;
        body->Island = island->second;
        body->Velocity = body->AngularVelocity = Vec3(0);
    }
}

std::optional<Solver::RayHit> Solver::Cast(const Vec3& origin, const Vec3& direction, float length,
                                           const std::function<bool(const CollisionShape&)>& accepts) const {
    dGeomRaySet(_ray.get(), origin.x, origin.y, origin.z, direction.x, direction.y, direction.z);
    dGeomRaySetLength(_ray.get(), length);
    std::optional<RayHit> nearest;
    for (const CollisionShape* shape : _shapes) {
        dContactGeom contact;
        if (!accepts(*shape) || dCollide(_ray.get(), shape->Geom(), 1, &contact, sizeof contact) == 0) continue;
        // For a ray, ODE gives the distance to the hit as the depth. Shapes around the origin are
        // passed over, and of two equally near hits the earlier shape stays.
        if (shape->Contains(origin) || (nearest && contact.depth >= nearest->Distance)) continue;
        const Vec3 normal = ode::ToVector(contact.normal);
        nearest = RayHit{shape, ode::ToVector(contact.pos), glm::dot(normal, direction) > 0 ? -normal : normal,
                         static_cast<float>(contact.depth)};
    }
    return nearest;
}

}  // namespace rt
