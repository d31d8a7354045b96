/*
 * Places and launches a bullet when its entity is shown; the first trigger contact hides it, and
 * hurts what it struck if that is a part on the target layer. What it needs comes in its data
 * object.
 */
#include "combat/fight/weapons/CombatFightGunBulletEntityLogic.h"

#include "combat/fight/CombatFightSceneCarPartEntityLogic.h"
#include "combat/fight/FightEffects.h"
#include "engine/physics/bodies/Body.h"
#include "engine/physics/colliders/Collider.h"
#include "framework/entity/EntityComponent.h"
#include "shell/GameLuncherEntry.h"
#include "shell/util/SceneObjectExtension.h"

namespace rt::Combat {

void CombatFightGunBulletEntityLogic::OnShow() {
    CombatDefaultEntityLogic::OnShow();
    const auto data = DataAs<CombatFightGunBulletEntityData>();
    GetNode().SetPosition(data->StartWorldPos);
    // Despite its name, this is a layer number and not a bit mask, as is `AttackLayerMask`, which
    // is compared with a node's layer below.
    SceneObjectExtension::SetLayerRecursively(GetNode(), data->OwnLayerMask);
    Body& body = GetNode().GetOrAdd<Body>();
    body.SetMass(data->BulletMass);
    body.SetVelocity(data->StartVelocity);
}

void CombatFightGunBulletEntityLogic::OnTriggerEnter(Collider& other) {
    // Contacts that arrive once the bullet is hidden must not hit again.
    if (!IsShown()) return;
    const auto data = DataAs<CombatFightGunBulletEntityData>();
    const Vec3 position = GetNode().Position(), backward = -GetNode().Forward();
    PlayFightSound(FightSound::BulletHit);
    GameLuncherEntry::Entity->HideEntity(Id());

    auto* part = CombatFightSceneCarPartEntityLogic::Of(other);
    if (!part || part->GetNode().Layer() != data->AttackLayerMask) return;
    EffectTools::PlayHitExplodeEffect(other.ClosestPointOnBounds(position), backward);
    part->OnBeDamaged(data->DamageValue, DamageSourceType::EnemyWeapon);
}

}  // namespace rt::Combat
