/*
 * Builds a car from its layout, drives it and ends the fight when its main body breaks. OnShow
 * subscribes to events and requests the parts; once the last request is answered, they are
 * attached and Assemble gives them physics, links, layer and facing in timed steps. From then on
 * RequestMove sets a direction that OnFixedUpdate turns into force, scaled by the share of wheels
 * on the road. Broken parts leave the part list, which the driving, the tallies of force and the
 * start and finish calls all go through.
 */
#include "combat/fight/CombatFightCarEntityLogic.h"

#include <algorithm>

#include "combat/CombatEvents.h"
#include "combat/data/PartParams.h"
#include "combat/fight/CarPartKinds.h"
#include "combat/fight/CombatFightMgr.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/bodies/Body.h"
#include "framework/data/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "shell/util/SceneObjectExtension.h"

namespace rt::Combat {
namespace {

constexpr Vec3 DropOffset{0, 5, 0};  // from the start point: room below the main body for the tallest car
constexpr float AssemblyStepSeconds = 0.1f;
constexpr float MaxClimbSpeed = 1;  // while driving, so that a car does not ride up its opponent
constexpr int AcceleratorToolType = 1;

int ShowPart(const std::shared_ptr<CombatFightSceneCarPartEntityData>& data) {
    const std::string asset = data->GetEntityAssetPath();
    constexpr int priority = CombatEntityPriority::Fight;
    switch (static_cast<CarPartTypeEnum>(data->PartAttrConfig->PartType)) {
        case CarPartTypeEnum::MainBody:
            return CombatFightMgr::ShowEntity<CombatFightSceneCarPartEntityLogicMainBody>(data, asset, CombatEntityPriority::MainBody);
        case CarPartTypeEnum::Wheel: return CombatFightMgr::ShowEntity<CombatFightSceneCarPartEntityLogicWheel>(data, asset, priority);
        case CarPartTypeEnum::Weapon: return CombatFightMgr::ShowEntity<CombatFightSceneCarPartEntityLogicWeapon>(data, asset, priority);
        case CarPartTypeEnum::Tool: return CombatFightMgr::ShowEntity<CombatFightSceneCarPartEntityLogicTool>(data, asset, priority);
        case CarPartTypeEnum::Box: return CombatFightMgr::ShowEntity<CombatFightSceneCarPartEntityLogicBox>(data, asset, priority);
    }
    // Reached by a type number outside the enum, which is shown as a plain part. With no default
    // case, a compiler can warn when a new enumerator is left out.
    return CombatFightMgr::ShowEntity<CombatFightSceneCarPartEntityLogic>(data, asset, priority);
}

}  // namespace

void CombatFightCarEntityLogic::OnShow() {
    _data = DataAs<CombatFightCarEntityData>();
    CombatDefaultEntityLogic::OnShow();
    GetNode().SetPosition(_data->StartStandWorldPos + DropOffset);

    EventComponent& events = *GameLuncherEntry::Event;
    auto& subscriptions = _state.Subscriptions;
    // Success and failure both count as an answer, so one part that fails to load does not hold up
    // the rest. These events come for other entities too, and OnPartLoaded sorts them out by id.
    subscriptions.push_back(events.Subscribe<ShowEntitySuccessEventArgs>([this](const auto& event) { OnPartLoaded(event.Entity->Id()); }));
    subscriptions.push_back(events.Subscribe<ShowEntityFailureEventArgs>([this](const auto& event) { OnPartLoaded(event.EntityId); }));
    subscriptions.push_back(events.Subscribe<CombatRequsetUsePartToolEventArgs>([this](const auto& event) { OnUseTool(event); }));
    subscriptions.push_back(events.Subscribe<CombatFightBrokenPartEventArgs>([this](const auto& event) {
        if (event.CarPartEntityLogic) OnCombatFightBrokenPartEvent(*event.CarPartEntityLogic);
    }));
    LoadParts();
}

void CombatFightCarEntityLogic::OnHide(bool isShutdown) {
    CombatDefaultEntityLogic::OnHide(isShutdown);
    ScenePartEntityLogicList.clear();
    // Drops the subscriptions together with the flags, wheel states and tallies, so that the next
    // show starts from the defaults.
    _state = {};
}

void CombatFightCarEntityLogic::LoadParts() {
    for (const CarPartContainerBuildData& placed : _data->TotalCarPartInfoList) {
        const auto data = std::make_shared<CombatFightSceneCarPartEntityData>();
        data->PartAttrConfig = GameLuncherEntry::DataTable->GetDataRow<DRCarPartAttrConfig>(placed.CarPartLvId);
        if (!data->PartAttrConfig) {
            Log::Error("Can not find car part '{}' in the data table.", placed.CarPartLvId);
            continue;
        }
        data->CarEntityLogic = this;
        data->OwnCarPartContainerBuildData = placed;
        data->IsPlayerCar = _data->IsPlayerCar;
        data->HpOffset = _data->HpOffset;
        data->DamageOffset = _data->DamageOffset;
        // Entered before any contact, so that wheels still in the air count in the share: the
        // first of four to touch the road gives 0.25.
        if (data->IsThePartType(CarPartTypeEnum::Wheel)) _state.WheelContactRoadStateMap[data->Id()] = false;
        _state.WaitLoadPartEntityIdList.push_back(ShowPart(data));
    }
}

void CombatFightCarEntityLogic::OnPartLoaded(int entityId) {
    // An id that this car did not ask for, or that was already answered, ends here.
    if (std::erase(_state.WaitLoadPartEntityIdList, entityId) == 0) return;
    auto& parts = ScenePartEntityLogicList;
    if (Part* part = GameLuncherEntry::Entity->GetEntity<Part>(entityId)) {
        // The main body goes to the front whatever the loading order; MainBody and the centre cell
        // below rely on that place.
        parts.emplace(part->Row().Is(CarPartTypeEnum::MainBody) ? parts.begin() : parts.end(), part);
    }
    // A car with no loaded part is not assembled, and so never accepts a move.
    if (!_state.WaitLoadPartEntityIdList.empty() || parts.empty()) return;

    // The same cell goes along with each part, so that all are placed relative to the front part.
    const IVec2 center = parts.front()->GetShapeCenterInContainerPos();
    for (const auto& part : parts) GameLuncherEntry::Entity->AttachEntity(part->Id(), Id(), GetNode().Find("PartList"), center);
    StartRoutine(Assemble());
}

// The waits add up to 0.4 seconds. The order matters: parts get their physics before they are
// linked, and the car is turned as a whole before its bodies are frozen to the side view.
Routine CombatFightCarEntityLogic::Assemble() {
    co_await Wait(AssemblyStepSeconds);
    for (const auto& part : ScenePartEntityLogicList) part->LoadPhysicsComponents();
    co_await Wait(AssemblyStepSeconds);
    JoinParts();
    co_await Wait(AssemblyStepSeconds);
    SetAllPartLayer(CarLayerOf(_data->IsPlayerCar));
    // Layouts face +z for both sides, so the opponent's car is turned half round to face the
    // player.
    if (!_data->IsPlayerCar) GetNode().SetLocalRotation(FromEuler({0, 180, 0}));
    co_await Wait(AssemblyStepSeconds);
    for (const auto& part : ScenePartEntityLogicList) {
        part->OwnRigidbody->SetFrozen(Freeze::SideView);
        part->OwnRigidbody->WakeUp();
    }
    // Until this is set, RequestMove ignores its calls.
    _state.IsLoadPartsCompleted = true;
}

void CombatFightCarEntityLogic::SetAllPartLayer(int layer) { SceneObjectExtension::SetLayerRecursively(GetNode(), layer); }

void CombatFightCarEntityLogic::JoinParts() {
    const auto& parts = ScenePartEntityLogicList;
    for (auto first = parts.begin(); first != parts.end(); ++first) {
        // Starting after the first part tests each pair once: three parts give the pairs 0-1, 0-2
        // and 1-2. A part with no neighbour stays unlinked.
        for (auto second = first + 1; second != parts.end(); ++second) {
            if ((*first)->IsAdjacentOtherPart(**second)) (*first)->LinkTo(**second);
        }
    }
}

CombatFightCarEntityLogic::Part* CombatFightCarEntityLogic::MainBody() const {
    return ScenePartEntityLogicList.empty() ? nullptr : ScenePartEntityLogicList.front().Get();
}

void CombatFightCarEntityLogic::StartCombat() {
    _state.IsInCombating = true;
    for (const auto& part : ScenePartEntityLogicList) part->StartCombat();
}

void CombatFightCarEntityLogic::FinishCombat() {
    // Stops the wheels and closes the stretch of driving still running, so that its seconds reach
    // the totals.
    RequestMove(0);
    _state.IsInCombating = false;
    for (const auto& part : ScenePartEntityLogicList) part->FinishCombat();
}

void CombatFightCarEntityLogic::RequestMove(int direction) {
    if (!_state.IsLoadPartsCompleted) return;
    // The time since the last call belongs to the direction that held until now, not to the new
    // one. Left at second 10 and 0 at second 12.5 make one left move, counted by the first call,
    // and 2.5 seconds, added by the second.
    const int previous = std::exchange(_state.CurMoveDirection, direction);
    for (const auto& part : ScenePartEntityLogicList) part->UpdateMoveDirection(direction);

    const auto now = Time::UtcNow();
    const double seconds = std::chrono::duration<double>(now - std::exchange(_state.LastRecordMoveTime, now)).count();
    Tally& totals = _state.Totals;
    if (direction < 0) ++totals.LeftMoveCount;
    if (direction > 0) ++totals.RightMoveCount;
    if (previous < 0) totals.LeftMoveCountTimeLength += seconds;
    if (previous > 0) totals.RightMoveCountTimeLength += seconds;
}

void CombatFightCarEntityLogic::SetWheelContactRoadState(const Part& wheel, bool isContacted) {
    auto& wheels = _state.WheelContactRoadStateMap;
    // Writing the entry first also means that the map is not empty when its size divides below.
    wheels[wheel.Id()] = isContacted;
    const auto onRoad = std::ranges::count_if(wheels, [](const auto& entry) { return entry.second; });
    _state.WheelContactRoadCountRate = static_cast<float>(onRoad) / static_cast<float>(wheels.size());
}

float CombatFightCarEntityLogic::DriveForce() const {
    float force = _state.ToolGiveForce;
    for (const auto& part : ScenePartEntityLogicList) force += static_cast<float>(part->Row().DriveForce);
    // Parts of 30 and 20 with a tool's 50 make 100; with half the wheels on the road and a factor
    // of 1.2 that leaves 60. With no wheel on the road, the tool's force is lost as well.
    return force * _state.WheelContactRoadCountRate * _data->ForceOffset;
}

void CombatFightCarEntityLogic::OnFixedUpdate() {
    if (!_state.IsInCombating || _state.CurMoveDirection == 0) return;
    // Each part gets the whole force, so a car's acceleration does not depend on its size.
    const Vec3 force = Axis::Forward * DriveForce() * static_cast<float>(_state.CurMoveDirection);
    for (const auto& part : ScenePartEntityLogicList) {
        Body& body = *part->OwnRigidbody;
        body.AddForce(force);
        // Only the upward speed is cut: 3 becomes 1, while -4 and the other two axes stay as they
        // are.
        if (const Vec3 velocity = body.Velocity(); velocity.y > MaxClimbSpeed) body.SetVelocity({velocity.x, MaxClimbSpeed, velocity.z});
    }
}

void CombatFightCarEntityLogic::OnUseTool(const CombatRequsetUsePartToolEventArgs& event) {
    if (event.IsPlayerUse != _data->IsPlayerCar || event.ToolType != AcceleratorToolType) return;
    const ToolSettings tool = ToolSettings::From(event.ToolParams);
    // A new use replaces the force and time of one still running; they do not add up. Faulty
    // parameters give zeros, which cancel it.
    _state.ToolGiveForce = tool.Force;
    _state.ToolEffectDuration = tool.Duration;
}

void CombatFightCarEntityLogic::OnEntityUpdate(float elapseSeconds, float) {
    _state.ToolEffectDuration -= elapseSeconds;
    // The time left keeps falling below zero between uses, which only sets the force to 0 again.
    if (_state.ToolEffectDuration <= 0) _state.ToolGiveForce = 0;
}

void CombatFightCarEntityLogic::OnCombatFightBrokenPartEvent(Part& part) {
    // The event comes for both cars' parts; finding the part in the list shows that it is this
    // car's, and removing it ends its share in the drive force.
    if (std::erase(ScenePartEntityLogicList, &part) == 0) return;
    // The broken wheel stays in the map as off the road, so a car that loses one of four wheels
    // reaches 0.75 at most.
    if (part.Row().Is(CarPartTypeEnum::Wheel)) SetWheelContactRoadState(part, false);
    if (!part.Row().Is(CarPartTypeEnum::MainBody)) return;

    // The list is emptied before the loop, so a broken-part event raised for one of these parts
    // finds nothing to remove and returns, and the loop runs over a list that nobody else changes.
    for (const auto& other : std::exchange(ScenePartEntityLogicList, {})) {
        other->FinishCombat();
        other->OnHpIsZero(false);
    }
    // The other side wins: true when the opponent's main body broke, false when the player's did.
    CombatFightMgr::Instance().FinishCombat(!_data->IsPlayerCar);
}

void CombatFightCarEntityLogic::RecordFightDamageInfo(int damageValue, DamageSourceType source) {
    // Damage from other sources is left out of both totals.
    if (source == DamageSourceType::EnemyWeapon) _state.Totals.TotalBeHurtByEnemy += damageValue;
    if (source == DamageSourceType::Wall) _state.Totals.TotalBeHurtByWall += damageValue;
}

}  // namespace rt::Combat
