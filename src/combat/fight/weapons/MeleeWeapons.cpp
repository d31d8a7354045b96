/*
 * Implements weapons that hurt by touch: saws that cut each enemy in their trigger on its own
 * clock, a spike that moves its trigger to and fro, and one that acts on plain collisions. Engine
 * callbacks report the contacts, EnemyOf filters them and Hurt deals the damage. The moving pieces
 * are found by their depth in the level's model, so its nesting and the order of its children
 * matter.
 */
#include "combat/fight/weapons/MeleeWeapons.h"

#include <algorithm>

#include "combat/data/PartParams.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/Collision.h"
#include "engine/scene/Node.h"

namespace rt::Combat {
namespace {

constexpr int ArmDepth = 2, BladeDepth = 3, SpikeDepth = 2;  // below the level's model
constexpr float SpikeTravel = 0.5f, SpikeTriggerTravel = 1;  // along the weapon's z
constexpr float SpikeSparkDistance = 0.5f;

// A turn of 2 seconds gives 360 * 0.02 / 2 = 3.6 degrees in a step of 0.02. The time must not be
// zero, which the saws check during set-up.
void Spin(Node& node, float turnSeconds, float deltaTime) { node.Rotate({360 * deltaTime / turnSeconds, 0, 0}); }

}  // namespace

bool WeaponSaw::InitBlade() {
    mDamagedTargetMap.clear();
    Node* blade = FindMovingPiece(BladeDepth);
    if (!blade || BladeTurnSeconds == 0) return false;
    blade->SetLocalRotation(NoRotation);
    mBladeCollider = blade->Get<Collider>();
    if (!mBladeCollider) {
        mBladeCollider = &blade->Add<BoxCollider>();
        mBladeCollider->SetTrigger(true);
    }
    return true;
}

void WeaponSaw::OnUpdateFightTime(float deltaTime) {
    Spin(mBladeCollider->GetNode(), BladeTurnSeconds, deltaTime);
    // Goes before the loop, which follows each victim's handle without a test.
    std::erase_if(mDamagedTargetMap,
                  [](const Target& target) { return target.Contacts <= 0 || !target.Victim || target.Victim->IsBrokenFly(); });
    for (Target& target : mDamagedTargetMap) {
        target.TimeLeft -= deltaTime;
        if (target.TimeLeft > 0) continue;
        // A new target starts with no time left, so it is cut on the next step and from then on
        // once per `mDamageCd`.
        target.TimeLeft = mDamageCd;
        Cut(*target.Victim);
    }
}

void WeaponSaw::Cut(Part& victim) {
    const Vec3 center = victim.GetNode().Position();
    const Vec3 edge = mBladeCollider->ClosestPointOnBounds(center);
    // The direction from the edge to the victim, turned by a quarter about the weapon's right
    // axis, sends the sparks along the blade's rim.
    EffectTools::PlayHitSparkEffect(edge, AngleAxis(90, GetNode().Right()) * Normalized(center - edge));
    PlaySound(FightSound::SawHit);
    Hurt(victim);
}

void WeaponSaw::OnTriggerEnter(Collider& other) {
    Part* enemy = EnemyOf(other);
    if (!enemy) return;
    const auto known = std::ranges::find_if(mDamagedTargetMap, [&](const Target& target) { return target.Victim == enemy; });
    if (known == mDamagedTargetMap.end()) {
        mDamagedTargetMap.push_back({.Victim = enemy, .Contacts = 1});
    } else {
        // With two colliders inside the count is 2; when one leaves it is 1 and the cutting goes
        // on, and at 0 the next step drops the target. A part that returns before that step keeps
        // its remaining wait.
        ++known->Contacts;
    }
}

void WeaponSaw::OnTriggerExit(Collider& other) {
    for (Target& target : mDamagedTargetMap) {
        // Uses Part::Of and not EnemyOf, because a part that has changed layer, or leaves after
        // the fight, must still be counted out.
        if (target.Victim == Part::Of(other)) --target.Contacts;
    }
}

bool WeaponShortSaw::InitParams(const std::vector<std::string>& params) {
    return ReadPartParams(params, BladeTurnSeconds, mDamageCd, BaseDamage) && InitBlade();
}

bool WeaponLongSaw::InitParams(const std::vector<std::string>& params) {
    if (!ReadPartParams(params, _armTurnSeconds, BladeTurnSeconds, mDamageCd, BaseDamage) || _armTurnSeconds == 0 || !InitBlade())
        return false;
    // Not null here, since InitBlade has found the blade one step further down the same chain. The
    // arm is thus the blade's parent and carries it round.
    mTrsSawBecket = FindMovingPiece(ArmDepth);
    mTrsSawBecket->SetLocalRotation(NoRotation);
    return true;
}

void WeaponLongSaw::OnUpdateFightTime(float deltaTime) {
    Spin(*mTrsSawBecket, _armTurnSeconds, deltaTime);
    WeaponSaw::OnUpdateFightTime(deltaTime);
}

bool WeaponSpike::InitParams(const std::vector<std::string>& params) {
    _stroke = {};
    mIsShow2HideState = false;
    mTrsSpike = FindMovingPiece(SpikeDepth);
    const Node* colliders = GetNode().Find("RigidCollisions");
    mTrsMoveCollider = colliders ? colliders->Child(1) : nullptr;
    // The stroke's length must be above zero because each step divides by it.
    if (!mTrsSpike || !mTrsMoveCollider || !ReadPartParams(params, _stroke.Length, BaseDamage) || _stroke.Length <= 0) return false;
    if (auto* point = mTrsMoveCollider->Get<Collider>()) point->SetTrigger(true);
    Extend(0);
    return true;
}

void WeaponSpike::OnUpdateFightTime(float deltaTime) {
    // The timer returns to 0 on the step that flips the direction, so the share there is 1 - 0 = 1
    // at the outer end and 0 at the inner one, and the movement has no jump.
    if (_stroke.IsDueAfter(deltaTime)) mIsShow2HideState = !mIsShow2HideState;
    const float done = _stroke.Elapsed / _stroke.Length;
    Extend(mIsShow2HideState ? 1 - done : done);
}

void WeaponSpike::Extend(float share) {
    // The model slides from -0.5 to 0 while the trigger goes from 0 to 1; at half a stroke they
    // are at -0.25 and 0.5.
    mTrsSpike->SetLocalPosition(Axis::Forward * SpikeTravel * (share - 1));
    mTrsMoveCollider->SetLocalPosition(Axis::Forward * SpikeTriggerTravel * share);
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
    // Only the spark needs a contact point; the hit counts without one.
    if (!collision.Contacts.empty()) EffectTools::PlayHitSparkEffect(collision.Contacts.front().Point, collision.Contacts.front().Normal);
    PlaySound(FightSound::Strike);
    Hurt(*enemy);
}

}  // namespace rt::Combat
