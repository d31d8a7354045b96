#include "race/flow/level/items/Walls.h"

#include "engine/core/runtime/Time.h"
#include "engine/physics/bodies/Body.h"
#include "engine/physics/colliders/Collider.h"

namespace rt::VyRace {
namespace {

constexpr float PieceMass = 5;          ///< kilograms
constexpr float ShardMass = 3;          ///< kilograms
constexpr float LostVelocity = -20;     ///< world y, units per second
constexpr float FallCheckInterval = 1;  ///< seconds

std::vector<Handle<Body>> BodiesBelow(const Node& node, bool includeInactive) {
    const std::vector<Body*> bodies = node.FindAllInChildren<Body>(includeInactive);
    return {bodies.begin(), bodies.end()};
}

}  // namespace

void LooseWall::OnCreate() {
    _walls = BodiesBelow(GetNode(), false);
    ChangeMass(PieceMass);
}

void LooseWall::ChangeMass(float mass) {
    for (const Handle<Body>& piece : _walls) {
        if (piece) piece->SetMass(mass);
    }
}

void GlassWallGroup::OnCreate() {
    SceneWallGroup::OnCreate();
    ChangeMass(ShardMass);
    SetIntact(true);
}

void GlassWallGroup::OnTriggerEnter(Collider& other) {
    if (IsLayerCar(other.GetNode())) SetIntact(false);
}

void GlassWallGroup::SetIntact(bool intact) {
    if (Node* pane = GetNode().Find("Fulls")) pane->SetActive(intact);
    for (const Handle<Body>& piece : _walls) {
        if (!piece) continue;
        const Node* group = piece->GetNode().Parent();
        piece->SetKinematic(false);
        piece->GetNode().SetActive(!intact || (group && group->Name() == "Wood"));
    }
}

void DisableWhenFall::OnCreate() { _rbs = BodiesBelow(GetNode(), true); }

void DisableWhenFall::OnFixedUpdate() {
    _checkInter -= Time::FixedDelta;
    if (_checkInter > 0) return;
    _checkInter = FallCheckInterval;
    bool anyPresent = false;
    for (const Handle<Body>& body : _rbs) {
        if (!body || !body->GetNode().IsActive()) continue;
        anyPresent = true;
        if (body->Velocity().y <= LostVelocity) body->GetNode().SetActive(false);
    }
    if (!anyPresent) GetNode().SetActive(false);
}

}  // namespace rt::VyRace
