#include "combat/fight/weapons/WeaponGun.h"

#include "combat/data/CombatAssetUtility.h"
#include "combat/data/PartParams.h"
#include "combat/fight/CombatFightMgr.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "shell/util/SceneObjectExtension.h"

namespace rt::Combat {
namespace {

constexpr int BulletLevel = 1;
constexpr float FlashSeconds = 1;

}  // namespace

bool WeaponGun::InitParams(const std::vector<std::string>& params) {
    _reload = {};
    _firePoint = FindFirePoint();
    if (!_firePoint || !ReadPartParams(params, _reload.Length, BaseDamage, _bulletMass, _bulletStartVelocity)) return false;
    EffectTools::AttachWeaponEffect("shoot", Source(), *_firePoint);
    _firePoint->SetActive(false);
    return true;
}

void WeaponGun::OnUpdateFightTime(float deltaTime) {
    if (_reload.IsDueAfter(deltaTime))
        Fire();
    else if (_reload.Elapsed >= FlashSeconds)
        _firePoint->SetActive(false);
}

void WeaponGun::Fire() {
    _firePoint->SetActive(false);  // so that the flash starts over, however fast the gun
    _firePoint->SetActive(true);

    const auto bullet = std::make_shared<CombatFightGunBulletEntityData>();
    bullet->Position = _firePoint->Position();
    bullet->Rotation = _firePoint->Rotation();
    bullet->StartVelocity = _firePoint->Forward() * (_bulletStartVelocity + glm::length(Source().OwnRigidbody->Velocity()));
    bullet->BulletMass = _bulletMass;
    bullet->DamageValue = DamageValue();
    bullet->OwnLayer = CarLayerOf(Source().Data().IsPlayerCar);
    bullet->AttackLayer = AttackLayer();
    CombatFightMgr::ShowEntity<CombatFightGunBulletEntityLogic>(bullet, CombatAssetUtility::GetGunBulletTemplateAsset(BulletLevel),
                                                                CombatEntityPriority::Fight);
    PlaySound(FightSound::GunShot);
}

void CombatFightGunBulletEntityLogic::OnShow() {
    CombatDefaultEntityLogic::OnShow();
    const auto data = DataAs<CombatFightGunBulletEntityData>();
    SceneObjectExtension::SetLayerRecursively(GetNode(), data->OwnLayer);
    Body& body = GetNode().GetOrAdd<Body>();
    body.SetMass(data->BulletMass);
    body.SetVelocity(data->StartVelocity);
}

void CombatFightGunBulletEntityLogic::OnTriggerEnter(Collider& other) {
    if (!IsShown()) return;
    const auto data = DataAs<CombatFightGunBulletEntityData>();
    const Vec3 position = GetNode().Position(), backward = -GetNode().Forward();
    PlayFightSound(FightSound::BulletHit);
    GameLuncherEntry::Entity->HideEntity(Id());

    auto* part = CombatFightSceneCarPartEntityLogic::Of(other);
    if (!part || part->GetNode().Layer() != data->AttackLayer) return;
    EffectTools::PlayHitExplodeEffect(other.ClosestPointOnBounds(position), backward);
    part->OnBeDamaged(data->DamageValue, DamageSourceType::EnemyWeapon);
}

}  // namespace rt::Combat
