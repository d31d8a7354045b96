#pragma once

#include "combat/CombatEntity.h"

namespace rt::Combat {

class CombatFightGunBulletEntityData : public CombatDefaultEntityData {
public:
    float BulletMass = 1;
    Vec3 StartWorldPos{0};
    Vec3 StartVelocity{0};
    int DamageValue = 0;
    int OwnLayerMask = 0;  ///< the shooter's, so that it passes through its own car
    int AttackLayerMask = 0;
};

/// Flies until it first touches anything.
class CombatFightGunBulletEntityLogic : public CombatDefaultEntityLogic {
    void OnShow() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rt::Combat
