/*
 * Gives the kinds of car part their own behaviour on top of the common part: damage shapes for the
 * main body, road contact and spinning models for wheels, and the hand-over to a weapon or tool
 * behaviour on the node. Each override calls the base class as well and adds its own step. Wheels
 * report to the car that owns them, while tools listen for use events themselves.
 */
#include "combat/fight/CarPartKinds.h"

#include <array>

#include "combat/CombatEvents.h"
#include "combat/fight/CombatFightCarEntityLogic.h"
#include "combat/fight/PartTool.h"
#include "combat/fight/WheelRotateEffect.h"
#include "combat/fight/weapons/WeaponBase.h"
#include "engine/core/Log.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/Collision.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/event/EventComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::Combat {
namespace {

using Part = CombatFightSceneCarPartEntityLogic;
using MainBody = CombatFightSceneCarPartEntityLogicMainBody;
using Wheel = CombatFightSceneCarPartEntityLogicWheel;
using Weapon = CombatFightSceneCarPartEntityLogicWeapon;
using Tool = CombatFightSceneCarPartEntityLogicTool;

constexpr std::array<float, 3> BlendWeights{0, 50, 100};  // by broken condition

}  // namespace

void MainBody::OnShow() {
    Part::OnShow();
    mMeshSkinRender = FindInChildren<BlendShapeRenderer>();
    // The part still fights without a mesh; RefresnCarPartBrokenMesh then does nothing.
    if (!mMeshSkinRender) Log::Error("{}中找不到蒙皮网格", GetNode().Name());
    RefresnCarPartBrokenMesh(BrokenCondition::Intact);
}

void MainBody::ReduceHP(int damageValue) {
    Part::ReduceHP(damageValue);
    if (HP() <= 0) {
        RefresnCarPartBrokenMesh(BrokenCondition::Wrecked);
    } else if (2 * HP() <= Row().HP) {
        // Doubling the hit points avoids rounding half of an odd row value: with a row of 25, 12
        // left counts as dented (24 <= 25) and 13 does not (26).
        RefresnCarPartBrokenMesh(BrokenCondition::Dented);
    }
}

void MainBody::RefresnCarPartBrokenMesh(BrokenCondition condition) {
    if (mMeshSkinRender) mMeshSkinRender->BlendShapeWeight = BlendWeights[static_cast<int>(condition)];
}

std::vector<WheelRotateEffect*> Wheel::Spins() const { return GetNode().FindAllInChildren<WheelRotateEffect>(); }

void Wheel::LoadPhysicsComponents() {
    Part::LoadPhysicsComponents();
    // The spins are handed OwnRigidbody, so the base class's physics step goes first. The flag is
    // true for the opponent's car.
    for (WheelRotateEffect* spin : Spins()) spin->FollowRigidbody(OwnRigidbody, !Data().IsPlayerCar);
}

void Wheel::FinishCombat() {
    Part::FinishCombat();
    StopSpinning();
}

void Wheel::UpdateMoveDirection(int direction) {
    for (WheelRotateEffect* spin : Spins()) spin->UpdateMoveDirection(direction);
}

void Wheel::ReduceHP(int damageValue) {
    Part::ReduceHP(damageValue);
    if (HP() < 0) StopSpinning();
}

void Wheel::StopSpinning() {
    for (WheelRotateEffect* spin : Spins()) spin->ClearFollow();
}

void Wheel::ReportRoad(const Collision& collision, bool isContacted) {
    // Contacts with other layers, such as another car's parts, leave the wheel's road state alone.
    const bool isRoad = collision.Other.GetNode().Layer() == static_cast<int>(CombatCollisionLayerEnum::CombatRoad);
    if (isRoad && Data().CarEntityLogic) Data().CarEntityLogic->SetWheelContactRoadState(*this, isContacted);
}

void Weapon::OnShow() {
    Part::OnShow();
    auto* weapon = Get<WeaponBase>();
    if (!weapon) Log::Error("{}是武器类型{}，但没有Weapon定义脚本！", GetNode().Name(), Row().ATKType);
    // Set anew on each show: a weapon whose own OnShow returns false is dropped here, and the
    // later calls then skip it.
    WeaponLogic = weapon && weapon->OnShow(*this) ? weapon : nullptr;
}

void Weapon::StartCombat() {
    Part::StartCombat();
    if (WeaponLogic) WeaponLogic->StartCombat();
}

void Weapon::FinishCombat() {
    Part::FinishCombat();
    if (WeaponLogic) WeaponLogic->FinishCombat();
}

void Weapon::ClearComponents() {
    // The weapon stops while the part's components are still there. After a finished fight this is
    // a second FinishCombat for the same weapon.
    if (WeaponLogic) WeaponLogic->FinishCombat();
    Part::ClearComponents();
}

void Tool::OnShow() {
    Part::OnShow();
    const Handle<PartToolBase> tool = Get<PartToolBase>();
    if (!tool) return Log::Error("The tool '{}' has no tool behaviour.", GetNode().Name());
    tool->OnShow(Row());
    // The handle is tested again at the time of the event, as the tool may be gone by then. The
    // tool type is not compared here, so each tool part on the side that asked is activated.
    _toolUsed = GameLuncherEntry::Event->Subscribe<CombatRequsetUsePartToolEventArgs>([this, tool](const auto& event) {
        if (tool && event.IsPlayerUse == Data().IsPlayerCar) tool->ActivateUse();
    });
}

void Tool::OnHide(bool isShutdown) {
    Part::OnHide(isShutdown);
    // Ends the events for a hidden part, whose callback holds a plain pointer to it.
    _toolUsed.Reset();
}

}  // namespace rt::Combat
