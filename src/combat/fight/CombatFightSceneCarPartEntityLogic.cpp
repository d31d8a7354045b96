/*
 * Gives a car part its hit points, its place on the car and its welds to neighbours. Once shown
 * and attached, a part gets its body from LoadPhysicsComponents, and only then can LinkTo join two
 * parts. Each weld is recorded on both sides, so the parts form a graph that can be walked from
 * either end. When a part breaks, its neighbours drop it and search that graph for the main body;
 * those that no longer reach it take their remaining hit points as damage, which spreads the break
 * outward.
 */
#include "combat/fight/CombatFightSceneCarPartEntityLogic.h"

#include <algorithm>
#include <ranges>

#include "combat/CombatEvents.h"
#include "combat/build/BuildGridContainerCtrl.h"
#include "combat/build/parts/CarPartModel.h"
#include "combat/data/CombatAssetUtility.h"
#include "combat/fight/CombatFightCarEntityLogic.h"
#include "combat/fight/FightEffects.h"
#include "engine/core/runtime/Random.h"
#include "engine/physics/bodies/Body.h"
#include "engine/physics/bodies/Joint.h"
#include "engine/physics/colliders/Collider.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/util/SceneObjectExtension.h"

namespace rt::Combat {
namespace {

using Part = CombatFightSceneCarPartEntityLogic;

constexpr float PartMass = 10, DebrisMass = 1;  // kg
constexpr float ExplosionSeconds = 1;
constexpr float BlastDelay = 0.1f, FlightSeconds = 3;
constexpr float BlastForce = 2000;  // newtons, for one step
// The blast point lies at most about 1.81 from the part (1 sideways, 1.5 down, 0.2 along z), so
// the part's position is always within this radius.
constexpr float BlastRadius = 2;
constexpr Vec3 BlastOffset{0, -1.5f, 0.2f};  // from the part, and up to a unit to either side

}  // namespace

std::string CombatFightSceneCarPartEntityData::GetEntityAssetPath() const {
    return CombatAssetUtility::GetCarPartTemplateAsset(PartAttrConfig->TypeId());
}

Part* Part::Of(const Collider& collider) { return collider.FindInParents<Part>(); }

CarPartShapeData& Part::PartShapeData() const { return GetNode().GetOrAdd<CarPartShapeData>(); }

void Part::OnShow() {
    // The data has to be set first, since MaxHP, Row and the rotation below all read it.
    _data = DataAs<CombatFightSceneCarPartEntityData>();
    CombatDefaultEntityLogic::OnShow();
    // MaxHP cuts off the fraction: 55 hit points at a factor of 1.5 give 82.
    _hp = MaxHP();
    _isInCombating = _isBrokenFly = false;
    _levelNode = ShowCarPartLevel(GetNode(), Row().Level, !_data->IsPlayerCar);
    PartShapeData().ClockwiseSpinToDirection(_data->OwnCarPartContainerBuildData.DirectionValue);
    GetNode().SetLocalRotation(FromEuler(PartShapeData().DirectionAngles()));
}

void Part::OnHide(bool isShutdown) {
    // The joints are broken while the list still names them, and the body is destroyed after that.
    ClearComponents();
    LinkedPartEntityList.clear();
    if (OwnRigidbody) OwnRigidbody->Destroy();
    CombatDefaultEntityLogic::OnHide(isShutdown);
}

void Part::OnAttachTo(EntityLogic&, Node&, const std::any& userData) {
    const auto* center = std::any_cast<IVec2>(&userData);
    // Grid x runs along local z and grid y along local y. A pivot of (3, 2) with the center at (2,
    // 2) gives (1, 0), one cell width along z. User data of another type leaves the part at the
    // origin.
    const Vec2 cells = center ? Pivot() - *center : IVec2(0);
    GetNode().SetLocalPosition(
        {0, cells.y * BuildGridContainerCtrl::GridCellSizeHeight, cells.x * BuildGridContainerCtrl::GridCellSizeWidth});
}

IVec2 Part::GetShapeCenterInContainerPos() const { return Pivot() + PartShapeData().GetShapeCenterInnerPos(); }

bool Part::IsAdjacentOtherPart(const Part& other) const {
    for (const CarPartGridData& cell : PartShapeData().GetShapeActivatedGridDataList()) {
        for (const CarPartGridData& otherCell : other.PartShapeData().GetShapeActivatedGridDataList()) {
            // The step between the two cells in board coordinates: pivots (2, 1) and (3, 1) with
            // inner cells (0, 0) give (1, 0).
            const IVec2 step = other.Pivot() + otherCell.InternalPos - Pivot() - cell.InternalPos;
            const auto links = [&](CombatDirectionEnum side) { return step == StepOf(side) && cell.IsCanLinked(side, otherCell); };
            if (std::ranges::any_of(AllDirections, links)) return true;
        }
    }
    return false;
}

void Part::LoadPhysicsComponents() {
    OwnRigidbody = &GetNode().Add<Body>();
    OwnRigidbody->SetFrozen(Freeze::All);
    OwnRigidbody->SetMass(PartMass);
    if (!PartShapeData().IsAutoCenterOfMass) OwnRigidbody->SetCenterOfMass(PartShapeData().CenterOfMass);
    OwnRigidbody->Sleep();
}

void Part::LinkTo(Part& other) {
    // Keeps a pair to one joint, whichever of the two asks first. Both bodies must exist by now.
    if (CheckPartIsLinkWithMe(other)) return;
    FixedJoint& joint = AddRigidbodyJoint(*other.OwnRigidbody);
    RecordLinkedPartEntity(other, joint);
    other.RecordLinkedPartEntity(*this, joint);
}

FixedJoint& Part::AddRigidbodyJoint(Body& connectedBody) {
    FixedJoint& joint = GetNode().Add<FixedJoint>();
    joint.SetConnectedBody(&connectedBody);
    return joint;
}

void Part::RecordLinkedPartEntity(Part& other, FixedJoint& joint) { LinkedPartEntityList.push_back({&other, &joint}); }

bool Part::CheckPartIsLinkWithMe(const Part& other) const {
    return std::ranges::any_of(LinkedPartEntityList, [&](const Link& link) { return link.Other == &other; });
}

bool Part::CheckMeIsLinkWithMainbody() const {
    // Starting with its own id keeps the search from coming back here when parts are welded in a
    // ring.
    std::set<int> visited{Id()};
    return _data->IsThePartType(CarPartTypeEnum::MainBody) || CheckLinkedPartIsMainbody(*this, visited);
}

bool Part::CheckLinkedPartIsMainbody(const Part& part, std::set<int>& visited) {
    for (const Link& link : part.LinkedPartEntityList) {
        // Inserting the id doubles as the visited test, so each part is entered once and the
        // recursion ends.
        if (!link.Other || !visited.insert(link.Other->Id()).second) continue;
        if (link.Other->Data().IsThePartType(CarPartTypeEnum::MainBody) || CheckLinkedPartIsMainbody(*link.Other, visited)) return true;
    }
    return false;
}

void Part::OnBeDamaged(int damageValue, DamageSourceType source) {
    if (!_isInCombating || _hp <= 0) return;
    ReduceHP(damageValue);
    // The full hit is recorded, even beyond what was left: 25 damage on 10 hit points tallies 25.
    if (_data->CarEntityLogic) _data->CarEntityLogic->RecordFightDamageInfo(damageValue, source);
    if (_hp <= 0) OnHpIsZero(true);
}

void Part::OnHpIsZero(bool needFire) {
    // Set before the neighbours are told, so a break that comes back to this part stops here.
    if (std::exchange(_isBrokenFly, true)) return;
    PlayFightSound(FightSound::PartBroken);
    ClearComponents();
    GameLuncherEntry::Entity->DetachEntity(Id());
    // Emptying the list makes this part a dead end for the neighbours' searches, while the loop
    // works on the old links.
    const std::vector<Link> links = std::exchange(LinkedPartEntityList, {});
    for (const Link& link : std::views::reverse(links)) {
        if (link.Other) link.Other->OnLinkedPartIsBroken(*this);
    }
    EffectTools::PlayHitExplodeEffect(GetNode().Position(), GetNode().Forward(), ExplosionSeconds);
    StartRoutine(ActiveBrokenExplodeEffect());
    // Parts cut off in the loop above have already fired their own events by the time this one
    // goes out.
    if (needFire) GameLuncherEntry::Event->Fire(CombatFightBrokenPartEventArgs{this});
}

void Part::OnLinkedPartIsBroken(const Part& broken) {
    // The link must go before the search, or a broken main body would still count as reached.
    std::erase_if(LinkedPartEntityList, [&](const Link& link) { return link.Other == &broken; });
    if (!CheckMeIsLinkWithMainbody()) OnBeDamaged(_hp, DamageSourceType::SelfBroken);
}

void Part::ClearComponents() {
    for (const Link& link : LinkedPartEntityList) {
        if (link.Joint) link.Joint->Break();
    }
}

Routine Part::ActiveBrokenExplodeEffect() {
    // The layer changes before the body is released, so the part no longer collides as part of a
    // car when it starts to move.
    SceneObjectExtension::SetLayerRecursively(GetNode(), static_cast<int>(CombatCollisionLayerEnum::CombatBrokenFly));
    if (!OwnRigidbody) co_return;
    OwnRigidbody->SetFrozen(Freeze::None);
    // At a tenth of the mass, the same push changes the speed ten times as much.
    OwnRigidbody->SetMass(DebrisMass);
    co_await Wait(BlastDelay);
    OwnRigidbody->AddExplosionForce(BlastForce, GetNode().Position() + BlastOffset + Axis::Right * Random::Range(-1.0f, 1.0f), BlastRadius);
    co_await Wait(FlightSeconds);
    GameLuncherEntry::Entity->HideEntity(Id());
}

}  // namespace rt::Combat
