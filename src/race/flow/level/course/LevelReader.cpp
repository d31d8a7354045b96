/*
 * Gathers what the race needs from a loaded level and then follows the player's progress through
 * its checkpoints. Read must run once the level's nodes exist; it sorts the checkpoints by z and
 * sets the count back to zero. The fixed step then moves that count forward, and it doubles as the
 * index of the next checkpoint to reach.
 */
#include "race/flow/level/course/LevelReader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "framework/ui/UIComponent.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/level/items/Collectables.h"

namespace rt::VyRace {
namespace {

constexpr float CheckInterval = 1;  ///< seconds

}  // namespace

void LevelReader::OnCreate() {
    SceneSingleton::OnCreate();
    UICamera = FrameworkComponent::Require<UIComponent>().UICamera;
}

void LevelReader::Read() {
    const World& world = World::Current();
    AICreator = world.Find<VyRace::AICreator>(true);
    const auto* finishLine = world.Find<CompleteTrigger>();
    LevelEndTransform = finishLine ? &finishLine->GetNode() : nullptr;
    std::vector<SafePoint*> points = world.FindAll<SafePoint>();
    // CheckSafePoint stops at the first point that is still ahead, so it relies on this rising
    // order of z.
    std::ranges::stable_sort(points, {}, [](const SafePoint* point) { return point->GetPosition().z; });
    SafePoints.assign(points.begin(), points.end());
    checkDuration = 0;
    PassedSafePointCount = 0;
}

void LevelReader::CheckSafePoint(bool checkTime) {
    const GameProgressMgr& progress = GameProgressMgr::Instance();
    const auto& player = progress.PlayerDataInGame;
    if (progress.GameCompetitionState() == GameCompetitionStateEnum::WaitStart || !player || !player->Entity) return;
    if (checkTime) {
        checkDuration += Time::FixedDelta;
        if (checkDuration < CheckInterval) return;
        checkDuration = 0;
    }
    // One check can pass several points: with points at z 10, 20 and 30 and the player at 25, a
    // count of 0 becomes 2.
    while (PassedSafePointCount < std::ssize(SafePoints)) {
        const Handle<SafePoint>& next = SafePoints[PassedSafePointCount];
        if (!next || next->GetPosition().z > player->GetPosition().z) break;
        // The count goes up inside this call's argument; without this line the loop would never
        // end.
        Log::Info("通过的安全点{0}", ++PassedSafePointCount);
        AnalyticsLog::CheckSafePoint(PassedSafePointCount);
    }
}

}  // namespace rt::VyRace
