/*
 * Connects the player's car to the race. OnShow launches the state machine, OnUpdate steps it, and
 * the machine calls back for the camera and the motor. Breaking goes through failing, and both run
 * the shared car behaviour before GameProgressMgr hears of the failure.
 */
#include "race/builder/car/PlayerCarBuilderEntity.h"

#include "engine/core/runtime/Time.h"
#include "engine/input/Input.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/camera/CameraFollower.h"

namespace rt::VyRace {

namespace {

/// The camera backs away by this much for each unit of the car's length.
constexpr float DistancePerLength = 0.35f;
/// A debugging aid.
constexpr std::string_view BreakKey = "B";

}  // namespace

void PlayerCarBuilderEntity::OnInit() {
    EntityOwnerType = EntityOwnerTypeEnum::Player;
    CarBuilderEntity::OnInit();
    _itemCollector = &GetNode().GetOrAdd<ItemCollectorForPlayer>();
}

void PlayerCarBuilderEntity::OnShow() {
    CarBuilderEntity::OnShow();
    // A new machine for each show, so a car shown again starts from the init state with nothing
    // left of its last race.
    _fsm = std::make_unique<PlayerCarBuilderEntityFsm>(*this);
    _fsm->LaunchWithState(PlayerCarFsmState::PlayerCarFsmStateInit);
    _itemCollector->Init(*this);
}

void PlayerCarBuilderEntity::OnHide(bool isShutdown) {
    CarBuilderEntity::OnHide(isShutdown);
    _fsm->Shutdown();
    _itemCollector->DeInit();
}

void PlayerCarBuilderEntity::OnUpdate() {
    // There is no machine before the first OnShow.
    if (!_fsm) return;
    _fsm->Update(Time::Delta());
    if (Input::WasKeyPressed(BreakKey)) DoBroken();
}

void PlayerCarBuilderEntity::BlockShowComplete() {
    CarBuilderEntity::BlockShowComplete();
    ChangeSkin();
    TrappedDetectionCtrl = &GetNode().GetOrAdd<CarTrappedDetection>();
    TrappedDetectionCtrl->Init(*this);
}

void PlayerCarBuilderEntity::DoBroken() {
    CarBuilderEntity::DoBroken();
    DoFail();
}

void PlayerCarBuilderEntity::DoFail() {
    CarBuilderEntity::DoFail();
    GameProgressMgr::Instance().Fail();
}

void PlayerCarBuilderEntity::DoArriveEnding() {
    // The exchange lets only the first arrival report completion. The flag stays set, and the play
    // state polls it to start the parking.
    if (!std::exchange(ArrivedEnding, true)) GameProgressMgr::Instance().Complete();
}

void PlayerCarBuilderEntity::SetCameraForPlay() {
    CameraFollower* camera = CameraFollower::Instance.Get();
    if (!camera) return;
    camera->ChangeToRunningView();
    camera->SetPosition(GetPosition());
    camera->Target = &GetCarBodyTransform();
    camera->PositionOffset = CarCtrl().CarBody().centerOfMass;
    // CarWidth() is what is scaled: a width of 4 gives 4 * 0.35 = 1.4 of extra distance.
    camera->AppendDistance = CarCtrl().CarWidth() * DistancePerLength;
}

}  // namespace rt::VyRace
