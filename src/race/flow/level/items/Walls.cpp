#include "race/flow/level/items/Walls.h"

#include "engine/core/runtime/Time.h"
#include "engine/physics/bodies/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/components/Camera.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/camera/CameraFollower.h"

namespace rt::VyRace {
namespace {

constexpr float PieceMass = 5;              ///< kilograms
constexpr float ShardMass = 3;              ///< kilograms
constexpr float LostVelocity = -20;         ///< world y, units per second
constexpr float FallCheckInterval = 1;      ///< seconds
constexpr float SleepCheckInterval = 0.5f;  ///< seconds

/// World z of the car furthest back; none before the cars are in.
std::optional<float> LastCarZ() {
    const GameProgressMgr* progress = GameProgressMgr::TryInstance();
    std::optional<float> last;
    if (!progress) return last;
    const auto consider = [&](const GameProgressMgr::Racer& racer) {
        if (!racer || !racer->Entity) return;
        const float z = racer->GetPosition().z;
        last = last ? std::min(*last, z) : z;
    };
    consider(progress->PlayerDataInGame);
    for (const GameProgressMgr::Racer& racer : progress->AiDataInGames()) consider(racer);
    return last;
}

std::vector<Handle<Body>> BodiesBelow(const Node& node, bool includeInactive) {
    const std::vector<Body*> bodies = node.FindAllInChildren<Body>(includeInactive);
    return {bodies.begin(), bodies.end()};
}

/// A piece's centre may be out of the picture while a corner is in: viewport units beyond the edges, and world units
/// about the camera, that count as in sight.
constexpr float SightMargin = 0.25f;
constexpr float PieceReach = 1;

bool InSight(const Camera* camera, Vec3 point) {
    if (!camera || !camera->IsLive()) return false;
    const Vec3 viewport = camera->WorldToViewportPoint(point);
    if (viewport.z < PieceReach) return viewport.z > -PieceReach;
    return viewport.x > -SightMargin && viewport.x < 1 + SightMargin && viewport.y > -SightMargin && viewport.y < 1 + SightMargin;
}

/// Whether the race's camera or its rear-view mirror shows the point; always, outside a race.
bool InSight(Vec3 point) {
    const CameraFollower* rig = CameraFollower::Instance.Get();
    return !rig || InSight(rig->MainCamera.Get(), point) || InSight(rig->RearviewCamera.Get(), point);
}

}  // namespace

void LooseWall::OnCreate() {
    _walls = BodiesBelow(GetNode(), false);
    ChangeMass(PieceMass);
}

void LooseWall::OnFixedUpdate() {
    // Built standing, a wall has nothing to settle: awake, its pieces would jostle for half a second of physics at the
    // cost of a whole frame each, while the level is already on show. It wakes where a car touches it. Its first step
    // wakes every new piece, so the wall is put to sleep after that.
    if (_stepsSeen < 2 && ++_stepsSeen == 2)
        for (const Handle<Body>& piece : _walls)
            if (piece && piece->GetNode().IsActive()) piece->Sleep();
    _sleepCheckIn -= Time::FixedDelta;
    if (_sleepCheckIn > 0) return;
    _sleepCheckIn = SleepCheckInterval;
    const std::optional<float> lastCar = LastCarZ();
    if (!lastCar) return;
    for (const Handle<Body>& piece : _walls) {
        if (!piece || piece->IsSleeping() || piece->IsKinematic() || !piece->GetNode().IsActive()) continue;
        const Vec3 position = piece->Position();
        if (position.z < *lastCar - SleepBehind && !InSight(position)) piece->Sleep();
    }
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
