/*
 * Fires a bullet entity whenever the reload time is up, and shows a flash at the muzzle. The
 * bullet carries its damage, speed and layers in its data, worked out at the moment of the shot.
 */
#include "combat/fight/weapons/WeaponGun.h"

#include "combat/data/CombatAssetUtility.h"
#include "combat/data/PartParams.h"
#include "combat/fight/CombatFightMgr.h"
#include "combat/fight/weapons/CombatFightGunBulletEntityLogic.h"
#include "engine/physics/bodies/Body.h"
#include "engine/scene/Node.h"

namespace rt::Combat {
namespace {

constexpr int BulletLevel = 1;
constexpr float mShootEffectShowTime = 1;

}  // namespace

bool WeaponGun::InitParams(const std::vector<std::string>& params) {
    _reload = {};
    WeaponFirePoint = FindFirePoint();
    if (!WeaponFirePoint || !ReadPartParams(params, _reload.Length, BaseDamage, BulletMass, BulletStartVelocity)) return false;
    EffectTools::AttachWeaponEffect("shoot", Source(), *WeaponFirePoint);
    WeaponFirePoint->SetActive(false);
    return true;
}

// The first shot comes after a full reload. The time since the last shot also ends the flash: with
// a reload of 3 seconds it is on at 3, off at 4 and on again at 6, while with 1 second or less it
// stays on between shots.
void WeaponGun::OnUpdateFightTime(float deltaTime) {
    if (_reload.IsDueAfter(deltaTime))
        Fire();
    else if (_reload.Elapsed >= mShootEffectShowTime)
        WeaponFirePoint->SetActive(false);
}

void WeaponGun::Fire() {
    WeaponFirePoint->SetActive(false);  // so that the flash starts over, however fast the gun
    WeaponFirePoint->SetActive(true);

    const auto bullet = std::make_shared<CombatFightGunBulletEntityData>();
    bullet->StartWorldPos = WeaponFirePoint->Position();
    bullet->Rotation = WeaponFirePoint->Rotation();
    // Adds the car's speed without its direction: 30 for the bullet and 5 for the car make 35,
    // whichever way the car moves.
    bullet->StartVelocity = WeaponFirePoint->Forward() * (BulletStartVelocity + glm::length(Source().OwnRigidbody->Velocity()));
    bullet->BulletMass = BulletMass;
    bullet->DamageValue = DamageValue();
    bullet->OwnLayerMask = CarLayerOf(Source().Data().IsPlayerCar);
    bullet->AttackLayerMask = AttackLayerMask();
    CombatFightMgr::ShowEntity<CombatFightGunBulletEntityLogic>(bullet, CombatAssetUtility::GetGunBulletTemplateAsset(BulletLevel),
                                                                CombatEntityPriority::Fight);
    PlaySound(FightSound::GunShot);
}

}  // namespace rt::Combat
