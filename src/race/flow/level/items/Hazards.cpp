/*
 * Turns contact with a hazard into an effect on the car. Each handler asks CarOf for the car
 * behind the collider and does nothing if there is none; then it breaks the car or hands it a new
 * buff.
 */
#include "race/flow/level/items/Hazards.h"

#include <algorithm>

#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/Collision.h"
#include "engine/scene/data/Fields.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/builder/car/buffs/Buff.h"

namespace rt::VyRace {
namespace {

// The cosine of about 26 degrees, the widest angle between contact normal and forward axis that
// still breaks the car.
constexpr float HeadOnCosine = 0.9f;

}  // namespace

void CrashItem::OnCollisionEnter(const Collision& collision) {
    if (CarBuilderEntity* car = CarOf(collision.Other)) car->DoBroken();
}

void CrashByForwardItem::OnCollisionEnter(const Collision& collision) {
    // The absolute value makes front and back count alike. On an upright item the normal of the
    // top is at right angles to forward, which gives 0, so driving over it is harmless.
    const auto isHeadOn = [this](const auto& contact) { return std::abs(glm::dot(contact.Normal, GetNode().Forward())) >= HeadOnCosine; };
    CarBuilderEntity* car = CarOf(collision.Other);
    if (car && std::ranges::any_of(collision.Contacts, isHeadOn)) car->DoBroken();
}

void JumpItem::Describe(Fields& fields) { fields("Force", _force); }

void JumpItem::OnTriggerEnter(Collider& other) {
    if (CarBuilderEntity* car = CarOf(other)) car->AddBuff(std::make_unique<BuffJump>(_force));
}

void SpeedUpItem::Describe(Fields& fields) {
    fields("Duration", _duration);
    fields("Speed", _speed);
}

void SpeedUpItem::OnTriggerEnter(Collider& other) {
    if (CarBuilderEntity* car = CarOf(other)) car->AddBuff(std::make_unique<BuffSpeedUp>(_duration, _speed));
}

void AirSpace::OnStart() {
    // The height is read once, at the start; without a "Target" child the volume's own position
    // serves.
    const Node* target = GetNode().Find("Target");
    TargetPosition = (target ? *target : GetNode()).Position();
}

}  // namespace rt::VyRace
