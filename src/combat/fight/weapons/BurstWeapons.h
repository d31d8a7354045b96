#pragma once

#include "combat/fight/weapons/WeaponBase.h"
#include "engine/physics/world/Physics.h"

namespace rt {
class LineRenderer;
}

namespace rt::Combat {

/// Rests and fires by turns, resting first, and hurts at an interval while it fires.
/// Parameters: seconds of rest, of firing and between two hits, and the damage.
class WeaponBurst : public WeaponBase {
public:
    void FinishCombat() override;

protected:
    bool InitParams(const std::vector<std::string>& params) override;
    virtual void ShowFiring(bool isFiring) = 0;
    virtual void Aim() {}
    virtual void CheckDamage() = 0;

    Handle<Node> WeaponFirePoint;

private:
    void OnUpdateFightTime(float deltaTime) override;
    void SetFiring(bool isFiring);

    WeaponTimer _rest, _burst, _check;
    bool mIsInFire = false;
};

/// A fan of flame, which hurts every part that it reaches.
class WeaponFire : public WeaponBurst {
public:
    void Describe(Fields& fields) override;

private:
    bool InitParams(const std::vector<std::string>& params) override;
    void ShowFiring(bool isFiring) override;
    void CheckDamage() override;

    float FanAngle = 40;  ///< degrees from edge to edge
    float FanRadius = 10;
};

/// A beam, which hurts the first part in its way.
class WeaponLaser : public WeaponBurst {
    bool InitParams(const std::vector<std::string>& params) override;
    void ShowFiring(bool isFiring) override;
    void Aim() override;
    void CheckDamage() override;
    std::optional<RaycastHit> CastBeam() const;

    Handle<LineRenderer> mLaserLineRenderer;
};

}  // namespace rt::Combat
