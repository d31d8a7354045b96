#pragma once

#include "combat/fight/weapons/WeaponBase.h"

namespace rt::Combat {

/// Fires at a fixed period. Parameters: seconds between shots, damage, the bullet's mass and its speed.
class WeaponGun : public WeaponBase {
    bool InitParams(const std::vector<std::string>& params) override;
    void OnUpdateFightTime(float deltaTime) override;
    void Fire();

    Handle<Node> _firePoint;
    WeaponTimer _reload;
    float _bulletMass = 1;
    float _bulletStartVelocity = 0;
};

class CombatFightGunBulletEntityData : public CombatDefaultEntityData {
public:
    float BulletMass = 1;
    Vec3 StartVelocity{0};
    int DamageValue = 0;
    int OwnLayer = 0;  ///< the shooter's, so that it passes through its own car
    int AttackLayer = 0;
};

/// Flies until it first touches anything.
class CombatFightGunBulletEntityLogic : public CombatDefaultEntityLogic {
    void OnShow() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rt::Combat
