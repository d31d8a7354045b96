#include "combat/fight/CombatFightSceneCarPartEntityLogic.h"

#include <algorithm>

#include "combat/CombatEvents.h"
#include "combat/build/BuildGridContainerCtrl.h"
#include "combat/build/CarPartModel.h"
#include "combat/fight/CombatFightCarEntityLogic.h"
#include "combat/fight/FightEffects.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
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
constexpr float BlastRadius = 2;
constexpr Vec3 BlastOffset{0, -1.5f, 0.2f};  // from the part, and up to a unit to either side

}  // namespace

Part* Part::Of(const Collider& collider) { return collider.FindInParents<Part>(); }

CarPartShapeData& Part::Shape() const { return GetNode().GetOrAdd<CarPartShapeData>(); }

void Part::OnShow() {
    _data = DataAs<CombatFightSceneCarPartEntityData>();
    CombatDefaultEntityLogic::OnShow();
    _hp = MaxHP();
    _isInCombating = _isBrokenFly = false;
    _levelNode = ShowCarPartLevel(GetNode(), Row().Level, !_data->IsPlayerCar);
    Shape().ClockwiseSpinToDirection(_data->OwnCarPartContainerBuildData.DirectionValue);
    GetNode().SetLocalRotation(FromEuler(Shape().DirectionAngles()));
}

void Part::OnHide(bool isShutdown) {
    ClearComponents();
    _links.clear();
    if (OwnRigidbody) OwnRigidbody->Destroy();
    CombatDefaultEntityLogic::OnHide(isShutdown);
}

void Part::OnAttachTo(EntityLogic&, Node&, const std::any& userData) {
    const auto* center = std::any_cast<IVec2>(&userData);
    const Vec2 cells = center ? Pivot() - *center : IVec2(0);
    GetNode().SetLocalPosition(
        {0, cells.y * BuildGridContainerCtrl::GridCellSizeHeight, cells.x * BuildGridContainerCtrl::GridCellSizeWidth});
}

IVec2 Part::GetShapeCenterInContainerPos() const { return Pivot() + Shape().GetShapeCenterInnerPos(); }

bool Part::IsAdjacentOtherPart(const Part& other) const {
    for (const CarPartGridData& cell : Shape().GetShapeActivatedGridDataList()) {
        for (const CarPartGridData& otherCell : other.Shape().GetShapeActivatedGridDataList()) {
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
    if (!Shape().IsAutoCenterOfMass) OwnRigidbody->SetCenterOfMass(Shape().CenterOfMass);
    OwnRigidbody->Sleep();
}

void Part::LinkTo(Part& other) {
    FixedJoint& joint = GetNode().Add<FixedJoint>();
    joint.SetConnectedBody(other.OwnRigidbody.Get());
    _links.push_back({&other, &joint});
    other._links.push_back({this, &joint});
}

bool Part::CheckMeIsLinkWithMainbody() const {
    std::vector<const Part*> reached{this};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        if (reached[next]->Row().Is(CarPartTypeEnum::MainBody)) return true;
        for (const Link& link : reached[next]->_links) {
            if (link.Other && std::ranges::count(reached, link.Other.Get()) == 0) reached.push_back(link.Other.Get());
        }
    }
    return false;
}

void Part::OnBeDamaged(int damageValue, DamageSourceType source) {
    if (!_isInCombating || _hp <= 0) return;
    ReduceHP(damageValue);
    if (_data->CarEntityLogic) _data->CarEntityLogic->RecordFightDamageInfo(damageValue, source);
    if (_hp <= 0) OnHpIsZero(true);
}

void Part::OnHpIsZero(bool needFire) {
    if (std::exchange(_isBrokenFly, true)) return;
    PlayFightSound(FightSound::PartBroken);
    ClearComponents();
    GameLuncherEntry::Entity->DetachEntity(Id());
    for (const Link& link : std::exchange(_links, {})) {
        if (link.Other) link.Other->OnLinkedPartIsBroken(*this);
    }
    EffectTools::PlayHitExplodeEffect(GetNode().Position(), GetNode().Forward(), ExplosionSeconds);
    StartRoutine(ActiveBrokenExplodeEffect());
    if (needFire) GameLuncherEntry::Event->Fire(CombatFightBrokenPartEventArgs{this});
}

void Part::OnLinkedPartIsBroken(const Part& broken) {
    std::erase_if(_links, [&](const Link& link) { return link.Other == &broken; });
    if (!CheckMeIsLinkWithMainbody()) OnBeDamaged(_hp, DamageSourceType::SelfBroken);
}

void Part::ClearComponents() {
    for (const Link& link : _links) {
        if (link.Joint) link.Joint->Break();
    }
}

Routine Part::ActiveBrokenExplodeEffect() {
    SceneObjectExtension::SetLayerRecursively(GetNode(), static_cast<int>(CombatCollisionLayerEnum::CombatBrokenFly));
    if (!OwnRigidbody) co_return;
    OwnRigidbody->SetFrozen(Freeze::None);
    OwnRigidbody->SetMass(DebrisMass);
    co_await Wait(BlastDelay);
    OwnRigidbody->AddExplosionForce(BlastForce, GetNode().Position() + BlastOffset + Axis::Right * Random::Range(-1.0f, 1.0f), BlastRadius);
    co_await Wait(FlightSeconds);
    GameLuncherEntry::Entity->HideEntity(Id());
}

}  // namespace rt::Combat
