/*
 * Adds a crash sound to the player's car and a simple steering rule to the opponent's, each run
 * after the shared car update and taking effect only during combat. The opponent reads the level's
 * settings when shown, then counts down and makes one move request whenever the countdown runs
 * out.
 */
#include "combat/fight/CombatFightCars.h"

#include "combat/fight/CombatFightMgr.h"
#include "combat/fight/FightEffects.h"
#include "combat/flow/CombatLevelMgr.h"
#include "engine/physics/bodies/Body.h"
#include "engine/scene/Node.h"

namespace rt::Combat {
namespace {

constexpr float CrashSpeedProduct = -2;  // of two frames' speeds: a reversal, and a sharp one
constexpr int MillisecondsPerSecond = 1000;

}  // namespace

void CombatFightPlayerCarEntityLogic::OnEntityUpdate(float elapseSeconds, float realElapseSeconds) {
    CombatFightCarEntityLogic::OnEntityUpdate(elapseSeconds, realElapseSeconds);
    const float speed = IsInCombating() && MainBody() ? MainBody()->OwnRigidbody->Velocity().z : 0;
    // Going from 2 to -1.5 gives -3 and is heard; going from 1 to -1.5 gives -1.5 and is not.
    if (std::exchange(_lastSpeed, speed) * speed < CrashSpeedProduct) PlayFightSound(FightSound::Crash);
}

void CombatFightAICarEntityLogic::OnShow() {
    CombatFightCarEntityLogic::OnShow();
    const auto config = CombatLevelMgr::Instance().CurAICarConfig();
    std::vector<int> durations = config ? config->MoveDurations : std::vector<int>();
    // Missing entries become 0, so both reads below stay in range.
    durations.resize(2);
    _attacks = config && config->AttackRate >= 0;
    // Integer division drops the fraction: 1500 becomes 1 second, 900 becomes 0.
    mAttackDuration = static_cast<float>(durations[0] / MillisecondsPerSecond);
    mStandDuration = static_cast<float>(durations[1] / MillisecondsPerSecond);
    mNextRandomMoveWaitTime = mStandDuration;
}

void CombatFightAICarEntityLogic::OnEntityUpdate(float elapseSeconds, float realElapseSeconds) {
    CombatFightCarEntityLogic::OnEntityUpdate(elapseSeconds, realElapseSeconds);
    if (!IsInCombating()) return;
    mNextRandomMoveWaitTime -= elapseSeconds;
    if (mNextRandomMoveWaitTime > 0) return;

    mNextRandomMoveWaitTime = _attacks ? mAttackDuration : mStandDuration;
    const CombatFightCarEntityLogic* player = CombatFightMgr::Instance().PlayerCarEntityLogic();
    const Node* own = GetMainBodyTransform();
    const Node* target = player ? player->GetMainBodyTransform() : nullptr;
    if (!_attacks || !own || !target) return RequestMove(0);
    // At z 5 with the player at z 2 the car heads for -1; equal positions give 1.
    RequestMove(own->Position().z > target->Position().z ? -1 : 1);
}

}  // namespace rt::Combat
