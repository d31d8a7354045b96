#include "combat/fight/weapons/BurstWeapons.h"

#include <algorithm>

#include "combat/data/PartParams.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace rt::Combat {
namespace {

constexpr int RaysEachSide = 10;
constexpr float LaserMaxDistance = 50;

}  // namespace

bool WeaponBurst::InitParams(const std::vector<std::string>& params) {
    _rest = _burst = _check = {};
    _isFiring = false;
    WeaponFirePoint = FindFirePoint();
    return WeaponFirePoint && ReadPartParams(params, _rest.Length, _burst.Length, _check.Length, BaseDamage);
}

void WeaponBurst::FinishCombat() {
    SetFiring(false);
    WeaponBase::FinishCombat();
}

void WeaponBurst::OnUpdateFightTime(float deltaTime) {
    if (!_isFiring) {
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
    _isFiring = isFiring;
    ShowFiring(isFiring);
    if (!isFiring) StopSound();
}

void WeaponFire::Describe(Fields& fields) {
    fields("FanAngle", _fanAngle);
    fields("FanRadius", _fanRadius);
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
        const Vec3 direction = AngleAxis(_fanAngle / 2 * static_cast<float>(ray) / RaysEachSide, muzzle.Right()) * muzzle.Forward();
        const auto hit = Physics::Raycast(muzzle.Position(), direction, _fanRadius, LayerMask::Of({AttackLayer()}));
        Part* part = hit ? EnemyOf(*hit->HitCollider) : nullptr;
        if (part && std::ranges::count(burnt, part) == 0) burnt.push_back(part);
    }
    for (Part* part : burnt) Hurt(*part);
}

bool WeaponLaser::InitParams(const std::vector<std::string>& params) {
    if (!WeaponBurst::InitParams(params)) return false;
    _beam = WeaponFirePoint->FindInChildren<LineRenderer>(true);
    if (!_beam) return false;
    if (_beam->Points.size() != 2) Log::Error("{} Laser Position Count Is Not Equal Two!", GetNode().Name());
    ShowFiring(false);
    return true;
}

void WeaponLaser::ShowFiring(bool isFiring) {
    _beam->Points.assign(2, Vec3(0));
    if (isFiring) PlaySound(FightSound::Laser);
}

void WeaponLaser::Aim() {
    const Node& muzzle = *WeaponFirePoint;
    const auto hit = Physics::Raycast(muzzle.Position(), muzzle.Forward(), LaserMaxDistance, LayerMask::Of({AttackLayer()}));
    _beam->Points.back() = hit ? muzzle.InverseTransformPoint(hit->Point) : Axis::Forward * LaserMaxDistance;
}

void WeaponLaser::CheckDamage() {
    const Node& muzzle = *WeaponFirePoint;
    const auto hit = Physics::Raycast(muzzle.Position(), muzzle.Forward(), LaserMaxDistance, LayerMask::Of({AttackLayer()}));
    Part* part = hit ? EnemyOf(*hit->HitCollider) : nullptr;
    if (!part) return;
    EffectTools::PlayHitSparkEffect(hit->Point, -muzzle.Forward());
    Hurt(*part);
}

}  // namespace rt::Combat
