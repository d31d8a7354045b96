/*
 * Runs two timed routines, one that moves the spikes out and in by turns and one that brings the
 * walls together, while trigger contacts keep a list of parts that the update hurts at an
 * interval. StartCombat fetches the level row that all of them read. StopCombat ends the routines
 * and tweens before it lets go of that row.
 */
#include "combat/fight/arena/SceneBoundTrap.h"

#include <algorithm>

#include "combat/fight/FightEffects.h"
#include "combat/flow/CombatLevelMgr.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/tween/Tween.h"

namespace rt::Combat {
namespace {

constexpr Vec3 mWallSpikeHideLocalPos{0, 4, 0.3f}, mWallSpikeShowLocalPos{0, 4, 0.7f};  // in their wall's space
constexpr float SpikeMoveSeconds = 0.2f;
constexpr float WallsOpen = 18, WallsClosed = 4;  // from the middle of the arena

}  // namespace

void SceneBoundTrap::Describe(Fields& fields) {
    fields.Required("TrsLeftBound", _leftBound);
    fields.Required("TrsRightBound", _rightBound);
    fields.Required("GoWallSpikeColliders", _wallSpikeColliders);
}

void SceneBoundTrap::OnCreate() {
    Instance = this;
    for (SceneColliderTrigger* trigger : GetNode().FindAllInChildren<SceneColliderTrigger>(true)) {
        trigger->Entered.Listen(*this, [this](Collider& other) { OnSpikeContact(other, true); });
        trigger->Left.Listen(*this, [this](Collider& other) { OnSpikeContact(other, false); });
    }
    StopCombat();
    PlaceWalls(0);
}

void SceneBoundTrap::StartCombat() {
    StopCombat();
    // StopCombat does not move the walls, so they may still be partly closed from the last fight.
    PlaceWalls(0);
    _level = CombatLevelMgr::Instance().CurLevelDataTable();
    if (!_level) return;
    // The first damage comes one full interval after the start, at the earliest.
    mWaitDoDamgeTime = _level->BoundDamageCd;
    StartRoutine(WorkSpikes());
    StartRoutine(CloseWalls());
}

void SceneBoundTrap::StopCombat() {
    StopAllRoutines();
    Tween::KillAll(*this);
    _level.reset();
    mAttackPartList.clear();
    ArmSpikes(false);
    PlaceSpikes(0);
}

// Has no end of its own and runs until StopCombat. The waits start together with the tween, so the
// 0.2 seconds of movement count as part of the time out or in.
Routine SceneBoundTrap::WorkSpikes() {
    co_await Wait(_level->BoundTrapShowAfterTime);
    for (bool isOut = true;; isOut = !isOut) {
        ArmSpikes(isOut);
        const float to = isOut ? 1 : 0;
        Tween::Value(*this, 1 - to, to, SpikeMoveSeconds, [this](float share) { PlaceSpikes(share); }).Ease(Easing::Linear);
        co_await Wait(isOut ? _level->BoundTrapShowDuration : _level->BoundTrapShowInterval);
    }
}

Routine SceneBoundTrap::CloseWalls() {
    co_await Wait(_level->StartCloseAfterTime);
    Tween::Value(*this, 0.0f, 1.0f, _level->StartCloseDuration, [this](float share) { PlaceWalls(share); }).Ease(Easing::Linear);
}

void SceneBoundTrap::ArmSpikes(bool isOut) {
    // The flag changes before the colliders do, so an exit reported because they are switched off
    // is ignored by OnSpikeContact, and the part stays on the list.
    mWallSpikeIsActivated = isOut;
    for (const auto& spikes : _wallSpikeColliders) spikes->SetEnabled(isOut);
}

void SceneBoundTrap::PlaceSpikes(float share) {
    for (const auto& spikes : _wallSpikeColliders)
        spikes->GetNode().SetLocalPosition(Slerp(mWallSpikeHideLocalPos, mWallSpikeShowLocalPos, share));
}

void SceneBoundTrap::PlaceWalls(float share) {
    // Half closed gives 18 + (4 - 18) * 0.5 = 11, so the walls then stand at -11 and 11.
    const Vec3 offset = Axis::Forward * glm::mix(WallsOpen, WallsClosed, share);
    _leftBound->SetLocalPosition(-offset);
    _rightBound->SetLocalPosition(offset);
}

void SceneBoundTrap::OnSpikeContact(const Collider& other, bool hasBegun) {
    Part* part = Part::Of(other);
    if (!mWallSpikeIsActivated || !part) return;
    // Taken off before it is added, so that a part is listed once however many of its colliders
    // touch the spikes.
    std::erase(mAttackPartList, part);
    if (hasBegun) mAttackPartList.emplace_back(part);
}

void SceneBoundTrap::OnUpdate() {
    if (!_level) return;
    mWaitDoDamgeTime -= Time::Delta();
    if (mWaitDoDamgeTime > 0) return;
    // One clock serves all parts and runs on while the list is empty, so a part that has just been
    // caught may wait less than a full interval for its first hit.
    mWaitDoDamgeTime = _level->BoundDamageCd;

    // Comes first because the loop below follows each handle, and because the sound should play
    // only if a part is left to be hurt.
    std::erase_if(mAttackPartList, [](const Handle<Part>& part) { return !part || part->IsBrokenFly(); });
    if (!mAttackPartList.empty()) PlayFightSound(FightSound::Strike);
    for (const auto& part : mAttackPartList) {
        EffectTools::PlayHitSparkEffect(part->GetNode().Position(), Axis::Up);
        part->OnBeDamaged(_level->BoundDamage, DamageSourceType::Wall);
    }
}

}  // namespace rt::Combat
