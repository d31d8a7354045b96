/*
 * Alternates rest and fire in fixed steps: the base keeps the timers and calls its subclasses to
 * show, aim and check damage. The flame casts a fan of rays, the laser a single one. Both
 * subclasses let the base's InitParams run first, since it finds the fire point that they use, and
 * end their own by showing the idle state.
 */
#include "combat/fight/weapons/BurstWeapons.h"

#include <algorithm>

#include "combat/data/PartParams.h"
#include "engine/physics/world/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"

namespace rt::Combat {
namespace {

constexpr int RaysEachSide = 10;
constexpr float mLaserMaxDistance = 50;

}  // namespace

bool WeaponBurst::InitParams(const std::vector<std::string>& params) {
    _rest = _burst = _check = {};
    mIsInFire = false;
    WeaponFirePoint = FindFirePoint();
    return WeaponFirePoint && ReadPartParams(params, _rest.Length, _burst.Length, _check.Length, BaseDamage);
}

void WeaponBurst::FinishCombat() {
    SetFiring(false);
    WeaponBase::FinishCombat();
}

// The end of a burst wins over a check due on the same step. `_check` is not reset between bursts:
// with 1 second of fire and 0.4 between hits, they fall at about 0.4 and 0.8, and the next burst's
// first hit at about 0.2.
void WeaponBurst::OnUpdateFightTime(float deltaTime) {
    if (!mIsInFire) {
        if (_rest.IsDueAfter(deltaTime)) SetFiring(true);
        return;
    }
    Aim();
    if (_burst.IsDueAfter(deltaTime))
        SetFiring(false);
    else if (_check.IsDueAfter(deltaTime))
        CheckDamage();
}

void WeaponBurst::SetFiring(bool isFiring) {
    mIsInFire = isFiring;
    ShowFiring(isFiring);
    if (!isFiring) StopSound();
}

void WeaponFire::Describe(Fields& fields) {
    fields("FanAngle", FanAngle);
    fields("FanRadius", FanRadius);
}

bool WeaponFire::InitParams(const std::vector<std::string>& params) {
    if (!WeaponBurst::InitParams(params)) return false;
    EffectTools::AttachWeaponEffect("fire", Source(), *WeaponFirePoint);
    ShowFiring(false);
    return true;
}

void WeaponFire::ShowFiring(bool isFiring) {
    WeaponFirePoint->SetActive(isFiring);
    if (isFiring) PlaySound(FightSound::Flame);
}

void WeaponFire::CheckDamage() {
    const Node& muzzle = *WeaponFirePoint;
    std::vector<Part*> burnt;
    for (int ray = -RaysEachSide; ray <= RaysEachSide; ++ray) {
        // 21 rays turn about the muzzle's right axis. With a fan of 40 degrees they lie 2 degrees
        // apart: ray -10 is at -20, ray 5 at 10.
        const Vec3 direction = AngleAxis(FanAngle / 2 * static_cast<float>(ray) / RaysEachSide, muzzle.Right()) * muzzle.Forward();
        const auto hit = Physics::Raycast(muzzle.Position(), direction, FanRadius, LayerMask::Of({AttackLayerMask()}));
        Part* part = hit ? EnemyOf(*hit->HitCollider) : nullptr;
        // A part struck by several rays is hurt once per check. The damage waits until all rays
        // are cast, so its effects cannot change the rest of the fan.
        if (part && std::ranges::count(burnt, part) == 0) burnt.push_back(part);
    }
    for (Part* part : burnt) Hurt(*part);
}

bool WeaponLaser::InitParams(const std::vector<std::string>& params) {
    if (!WeaponBurst::InitParams(params)) return false;
    mLaserLineRenderer = WeaponFirePoint->FindInChildren<LineRenderer>(true);
    if (!mLaserLineRenderer) return false;
    // Only logged, since ShowFiring below sets the line to two points whatever the template holds.
    if (mLaserLineRenderer->Points.size() != 2) Log::Error("{} Laser Position Count Is Not Equal Two!", GetNode().Name());
    ShowFiring(false);
    return true;
}

void WeaponLaser::ShowFiring(bool isFiring) {
    // Both ends on the origin leave a line of no length, which hides the beam until Aim moves the
    // far end on the next firing step.
    mLaserLineRenderer->Points.assign(2, Vec3(0));
    if (isFiring) PlaySound(FightSound::Laser);
}

std::optional<RaycastHit> WeaponLaser::CastBeam() const {
    return Physics::Raycast(WeaponFirePoint->Position(), WeaponFirePoint->Forward(), mLaserMaxDistance, LayerMask::Of({AttackLayerMask()}));
}

void WeaponLaser::Aim() {
    const auto hit = CastBeam();
    // The line's points are in the fire point's space, hence the conversion of the hit; a miss
    // draws the beam at full range.
    mLaserLineRenderer->Points.back() = hit ? WeaponFirePoint->InverseTransformPoint(hit->Point) : Axis::Forward * mLaserMaxDistance;
}

void WeaponLaser::CheckDamage() {
    const auto hit = CastBeam();
    Part* part = hit ? EnemyOf(*hit->HitCollider) : nullptr;
    if (!part) return;
    EffectTools::PlayHitSparkEffect(hit->Point, -WeaponFirePoint->Forward());
    Hurt(*part);
}

}  // namespace rt::Combat
