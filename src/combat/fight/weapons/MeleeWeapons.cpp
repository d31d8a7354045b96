#include "combat/fight/weapons/MeleeWeapons.h"

#include <algorithm>

#include "combat/data/PartParams.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Node.h"

namespace rt::Combat {
namespace {

constexpr int ArmDepth = 2, BladeDepth = 3, SpikeDepth = 2;  // below the level's model
constexpr float SpikeTravel = 0.5f, SpikeTriggerTravel = 1;  // along the weapon's z
constexpr float SpikeSparkDistance = 0.5f;

void Spin(Node& node, float turnSeconds, float deltaTime) { node.Rotate({360 * deltaTime / turnSeconds, 0, 0}); }

}  // namespace

bool WeaponSaw::InitBlade() {
    _targets.clear();
    Node* blade = FindMovingPiece(BladeDepth);
    if (!blade || BladeTurnSeconds == 0) return false;
    blade->SetLocalRotation(NoRotation);
    _blade = blade->Get<Collider>();
    if (!_blade) {
        _blade = &blade->Add<BoxCollider>();
        _blade->SetTrigger(true);
    }
    return true;
}

void WeaponSaw::OnUpdateFightTime(float deltaTime) {
    Spin(_blade->GetNode(), BladeTurnSeconds, deltaTime);
    std::erase_if(_targets, [](const Target& target) { return target.Contacts <= 0 || !target.Victim || target.Victim->IsBrokenFly(); });
    for (Target& target : _targets) {
        target.TimeLeft -= deltaTime;
        if (target.TimeLeft > 0) continue;
        target.TimeLeft = DamageCd;
        Cut(*target.Victim);
    }
}

void WeaponSaw::Cut(Part& victim) {
    const Vec3 center = victim.GetNode().Position();
    const Vec3 edge = _blade->ClosestPointOnBounds(center);
    EffectTools::PlayHitSparkEffect(edge, AngleAxis(90, GetNode().Right()) * Normalized(center - edge));
    PlaySound(FightSound::SawHit);
    Hurt(victim);
}

void WeaponSaw::OnTriggerEnter(Collider& other) {
    Part* enemy = EnemyOf(other);
    if (!enemy) return;
    const auto known = std::ranges::find_if(_targets, [&](const Target& target) { return target.Victim == enemy; });
    ++(known == _targets.end() ? _targets.emplace_back(Target{enemy}) : *known).Contacts;
}

void WeaponSaw::OnTriggerExit(Collider& other) {
    for (Target& target : _targets) {
        if (target.Victim == Part::Of(other)) --target.Contacts;
    }
}

bool WeaponShortSaw::InitParams(const std::vector<std::string>& params) {
    return ReadPartParams(params, BladeTurnSeconds, DamageCd, BaseDamage) && InitBlade();
}

bool WeaponLongSaw::InitParams(const std::vector<std::string>& params) {
    if (!ReadPartParams(params, _armTurnSeconds, BladeTurnSeconds, DamageCd, BaseDamage) || _armTurnSeconds == 0 || !InitBlade())
        return false;
    _arm = FindMovingPiece(ArmDepth);
    _arm->SetLocalRotation(NoRotation);
    return true;
}

void WeaponLongSaw::OnUpdateFightTime(float deltaTime) {
    Spin(*_arm, _armTurnSeconds, deltaTime);
    WeaponSaw::OnUpdateFightTime(deltaTime);
}

bool WeaponSpike::InitParams(const std::vector<std::string>& params) {
    _stroke = {};
    _isRetracting = false;
    _spike = FindMovingPiece(SpikeDepth);
    const Node* colliders = GetNode().Find("RigidCollisions");
    _moveCollider = colliders ? colliders->Child(1) : nullptr;
    if (!_spike || !_moveCollider || !ReadPartParams(params, _stroke.Length, BaseDamage) || _stroke.Length <= 0) return false;
    Extend(0);
    return true;
}

void WeaponSpike::OnUpdateFightTime(float deltaTime) {
    if (_stroke.IsDueAfter(deltaTime)) _isRetracting = !_isRetracting;
    const float done = _stroke.Elapsed / _stroke.Length;
    Extend(_isRetracting ? 1 - done : done);
}

void WeaponSpike::Extend(float share) {
    _spike->SetLocalPosition(Axis::Forward * SpikeTravel * (share - 1));
    _moveCollider->SetLocalPosition(Axis::Forward * SpikeTriggerTravel * share);
}

void WeaponSpike::OnTriggerEnter(Collider& other) {
    Part* enemy = EnemyOf(other);
    if (!enemy) return;
    EffectTools::PlayHitSparkEffect(GetNode().Position() + GetNode().Forward() * SpikeSparkDistance, GetNode().Forward());
    PlaySound(FightSound::Strike);
    Hurt(*enemy);
}

bool WeaponStrike::InitParams(const std::vector<std::string>& params) { return ReadPartParams(params, BaseDamage); }

void WeaponStrike::OnCollisionEnter(const Collision& collision) {
    Part* enemy = EnemyOf(collision.Other);
    if (!enemy) return;
    if (!collision.Contacts.empty()) EffectTools::PlayHitSparkEffect(collision.Contacts.front().Point, collision.Contacts.front().Normal);
    PlaySound(FightSound::Strike);
    Hurt(*enemy);
}

}  // namespace rt::Combat
