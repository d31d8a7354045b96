/*
 * Shows an effect where a car enters the trigger, once for each car, by remembering the cars
 * already served.
 */
#include "race/flow/level/items/TouchEffect.h"

#include <algorithm>

#include "engine/scene/data/Fields.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/flow/entities/RaceEntityExtension.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

void TouchEffect::Describe(Fields& fields) {
    fields("Effect", _effect);
    fields("Offset", _offset);
}

void TouchEffect::OnTriggerEnter(Collider& other) {
    CarBuilderEntity* car = CarOf(other);
    if (!car || std::ranges::any_of(_served, [car](const auto& served) { return served.Get() == car; })) return;
    _served.emplace_back(car);

    const auto effect = std::make_shared<EffectData>(_effect);
    const Vec3 here = GetNode().Position();
    // The effect follows the car across the road but keeps the trigger's height and z: a car at x
    // 2 and a trigger at (0, 1, 50) give (2, 1, 50), plus the offset.
    effect->Position = Vec3(car->GetPosition().x, here.y, here.z) + _offset;
    RaceEntityExtension::ShowEffect(*GameLuncherEntry::Entity, effect);
}

}  // namespace rt::VyRace
