#pragma once

#include "combat/fight/weapons/WeaponBase.h"

namespace rt::Combat {

/// Fires at a fixed period. Parameters: seconds between shots, damage, the bullet's mass and its speed.
class WeaponGun : public WeaponBase {
    bool InitParams(const std::vector<std::string>& params) override;
    void OnUpdateFightTime(float deltaTime) override;
    void Fire();

    Handle<Node> WeaponFirePoint;
    WeaponTimer _reload;
    float BulletMass = 1;
    float BulletStartVelocity = 0;
};

}  // namespace rt::Combat
