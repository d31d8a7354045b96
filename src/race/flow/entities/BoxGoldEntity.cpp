/*
 * Moves a coin from the box to its landing place and later to the gold counter. OnShow starts the
 * jump and OnEntityUpdate keeps the coin spinning, also during its flight. Claim replaces the jump
 * with a flight to the point from CounterPosition and hides the entity on arrival. OnHide then
 * clears what is left on the node.
 */
#include "race/flow/entities/BoxGoldEntity.h"

#include "engine/core/runtime/Random.h"
#include "engine/render/components/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/entity/EntityComponent.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/flow/entities/RaceEntityData.h"
#include "race/flow/level/course/LevelReader.h"
#include "race/ui/common/MoneyBoardView.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {
namespace {

constexpr float CoinScale = 0.4f;
constexpr float HoverHeight = 1;  ///< world units over its landing place
constexpr float HalfTurn = 180;   ///< degrees
constexpr float SpinSpeed = 180;  ///< degrees per second
constexpr Vec2 JumpHeight{1, 2};  ///< least and most, world units
constexpr Vec2 JumpSeconds{1, 1.5f};
constexpr Vec2 ClaimSeconds{0.5f, 1.4f};

float Draw(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

void BoxGoldEntity::OnShow() {
    RaceDefaultEntityLogic::OnShow();
    const auto data = DataAs<BoxGoldEntityData>();
    if (!data) return;
    GetNode().SetLocalScale(Vec3(CoinScale));
    GetNode().Rotate({0, Draw({0, HalfTurn}), 0});
    // Drawn ahead of the call because C++ leaves the order of evaluating arguments open, and both
    // draws use the same random source.
    const float height = Draw(JumpHeight);
    GetNode().TweenJump(data->TargetPosition + Vec3(0, HoverHeight, 0), height, 1, Draw(JumpSeconds));
}

void BoxGoldEntity::OnHide(bool) {
    // Undoes the 0.4 scale from OnShow and stops a jump or flight that is still under way.
    GetNode().SetLocalScale(Vec3(1));
    GetNode().KillTweens();
}

void BoxGoldEntity::OnEntityUpdate(float elapseSeconds, float) { GetNode().Rotate({0, SpinSpeed * elapseSeconds, 0}); }

void BoxGoldEntity::Claim() {
    // The jump can last up to 1.5 seconds; left running, it would pull at the position together
    // with the flight.
    GetNode().KillTweens();
    // The target is worked out once, so the flight does not follow a camera that moves later. The
    // callback holds the id and not the coin itself.
    GetNode().TweenPosition(CounterPosition(), Draw(ClaimSeconds)).OnComplete([id = Id()] { GameLuncherEntry::Entity->HideEntity(id); });
}

/// The world point, as far from the race camera as the coin is, that lies behind the counter.
Vec3 BoxGoldEntity::CounterPosition() const {
    const Vec3 here = GetNode().Position();
    const Camera* raceCamera = CameraFollower::Instance ? CameraFollower::Instance->MainCamera.Get() : nullptr;
    const Camera* uiCamera = LevelReader::Instance().UICamera.Get();
    // Without a camera or the counter the coin stays where it is, yet Claim still hides it when
    // the time is up.
    if (!raceCamera || !uiCamera || !MoneyBoardView::CollectTransform) return here;
    const Vec3 counter = uiCamera->WorldToScreenPoint(MoneyBoardView::CollectTransform->Position());
    // The counter gives x and y on the screen, the coin gives the depth: a coin 8 units deep flies
    // to a point 8 units deep behind the counter.
    return raceCamera->ScreenToWorldPoint({counter.x, counter.y, raceCamera->WorldToScreenPoint(here).z});
}

}  // namespace rt::VyRace
