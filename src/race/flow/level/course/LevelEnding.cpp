/*
 * Plays the podium scene at the end of a level in separate steps, whose order and timing are left
 * to the caller. Each animation is a tween that runs on after the call that started it has
 * returned, which is why raising the stage and opening the box hand back their length. The coin
 * steps share a list of entity ids: showing coins fills it, and claiming reads it.
 */
#include "race/flow/level/course/LevelEnding.h"

#include "engine/core/runtime/Random.h"
#include "engine/scene/data/Fields.h"
#include "engine/tween/Tween.h"
#include "race/flow/entities/BoxGoldEntity.h"
#include "race/flow/entities/RaceEntityExtension.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {
namespace {

constexpr float DoorSeconds = 1;
constexpr float MoveSeconds = 1.5f;
constexpr float LidSeconds = 1;
constexpr float WinHeight = 3;      ///< local y
constexpr float FailHeight = 0.5f;  ///< local y
constexpr Vec3 OpenLid{70, 0, 0};   ///< local Euler degrees
constexpr float CoinRadius = 1.5f;  ///< world units around the gold point

}  // namespace

void LevelEnding::Describe(Fields& fields) {
    fields("PlayerStage", _playerStage);
    fields("AIStage", _aiStage);
}

void LevelEndingStage::Describe(Fields& fields) {
    fields.Required("LeftDoor", _leftDoor);
    fields.Required("RightDoor", _rightDoor);
    fields.Required("StageWin", _stageWin);
    fields.Required("StageFail", _stageFail);
    fields.Required("BoxCover", _boxCover);
}

void LevelEndingStage::OnCreate() {
    _locate = GetNode().FindDeep("Locate");
    _goldPoint = GetNode().FindDeep("GoldPoint");
}

// Shows the stage that MoveStage later raises, so both need the same `win`; with different values
// the visible stage would stay where it is.
void LevelEndingStage::OpenDoor(bool win) {
    _stageWin->SetActive(win);
    _stageFail->SetActive(!win);
    for (const auto& door : {_leftDoor, _rightDoor}) door->TweenScaleX(0, DoorSeconds).Ease(Easing::Linear);
}

float LevelEndingStage::MoveStage(bool win) {
    (win ? _stageWin : _stageFail)->TweenLocalY(win ? WinHeight : FailHeight, MoveSeconds).Ease(Easing::Linear);
    return MoveSeconds;
}

float LevelEndingStage::OpenBox() {
    _boxCover->TweenLocalRotation(OpenLid, LidSeconds).Ease(Easing::Linear);
    return LidSeconds;
}

void LevelEndingStage::ShowCoin(int num) {
    for (int coin = 0; coin < num; ++coin) {
        // The unit circle is laid flat: its y becomes an offset in z, so coins scatter up to 1.5
        // units around the gold point, at its height.
        const Vec2 spot = Random::InsideUnitCircle() * CoinRadius;
        const auto data = std::make_shared<BoxGoldEntityData>(RaceEntityType::BoxGold);
        data->Position = _boxCover->Position();
        data->TargetPosition = GoldPoint().Position() + Vec3(spot.x, 0, spot.y);
        RaceEntityExtension::ShowBoxGold(*GameLuncherEntry::Entity, data);
        _goldIds.push_back(data->Id());
    }
}

void LevelEndingStage::ClaimCoin() {
    for (const int id : _goldIds) {
        // Coins are kept by id and looked up again here, so one whose entity is no longer found is
        // passed over.
        if (auto* coin = GameLuncherEntry::Entity->GetEntity<BoxGoldEntity>(id)) coin->Claim();
    }
}

void LevelEndingStage::ExitLevel() {
    for (const auto& part : {_leftDoor, _rightDoor, _stageWin, _stageFail, _boxCover}) part->KillTweens();
}

}  // namespace rt::VyRace
