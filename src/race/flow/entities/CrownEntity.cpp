/*
 * Keeps the crown gliding towards a point above the leading car and spinning; while no leader is
 * set, it stays still.
 */
#include "race/flow/entities/CrownEntity.h"

#include "engine/core/runtime/Time.h"
#include "engine/scene/Node.h"
#include "race/flow/GameProgressMgr.h"

namespace rt::VyRace {
namespace {

constexpr float FollowShare = 0.5f;    ///< of the remaining way, each frame
constexpr float CrownSpinSpeed = 120;  ///< degrees per second

}  // namespace

void CrownEntity::OnLateUpdate() {
    const GameProgressMgr& progress = GameProgressMgr::Instance();
    if (!progress.FirstCarTransform) return;
    const Vec3 goal = progress.FirstCarTransform->Position() + Vec3(0, progress.FirstCarTransformOffset, 0);
    // The gap halves each frame, from 8 units to 4 to 2, so a new leader makes the crown glide
    // across and not jump.
    GetNode().SetPosition(glm::mix(GetNode().Position(), goal, FollowShare));
    GetNode().Rotate({0, CrownSpinSpeed * Time::Delta(), 0});
}

}  // namespace rt::VyRace
