/*
 * Takes the player's car from assembly to its failure or finish. The states poll flags on the car
 * at each update: a complete build leads to the ready state, which passes on to play one update
 * later, and play leads to failure or to parking. Neither of those two moves on by itself; OnShow
 * launches the machine anew.
 */
#include "framework/event/EventComponent.h"
#include "race/builder/car/PlayerCarBuilderEntity.h"
#include "race/flow/GameProgressMgr.h"
#include "race/flow/level/course/LevelEnding.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

namespace {

using Key = PlayerCarFsmState;
using CarState = VyFSMState<PlayerCarBuilderEntity, Key>;

class PlayerCarFsmStateInit : public CarState {
    void OnUpdate(float /*dt*/) override {
        if (Owner().BuildComplete()) ChangeState(Key::PlayerCarFsmBuildReady);
    }
};

class PlayerCarFsmBuildReady : public CarState {
    void OnEnter() override {
        // This reads the car's body, centre of mass and width, so it waits until BuildComplete()
        // holds.
        Owner().SetCameraForPlay();
        GameProgressMgr::Instance().StartGame();
        GameProgressMgr::Instance().AddPlayer(Owner());
    }
    void OnUpdate(float /*dt*/) override { ChangeState(Key::PlayerCarFsmStatePlay); }
};

class PlayerCarFsmStatePlay : public CarState {
    void OnUpdate(float /*dt*/) override {
        // Failure is tested first, so a car that fails and arrives within the same update counts
        // as failed.
        if (Owner().Fail()) return ChangeState(Key::PlayerCarFsmStateFail);
        if (Owner().ArrivedEnding) ChangeState(Key::PlayerCarFsmStateEndingAnim);
        Owner().SetMotorDelta(GameProgressMgr::Instance().IsTouchDownScooter ? 1 : 0);
    }
};

class PlayerCarFsmStateComplete : public CarState {};

/// Slides the car to its place on the finish stage, and gives up trying after a moment.
class PlayerCarFsmStateEndingAnim : public CarState {
    static constexpr float LongestParking = 1;  ///< seconds

    void OnEnter() override {
        // The state object lives as long as its machine, so both values are reset on each entry.
        mSuccessPark = false;
        _timeCostArriveTheEnd = 0;
    }

    void OnUpdate(float dt) override {
        if (mSuccessPark) return;
        const LevelEndingStage* stage = LevelEnding::Instance ? LevelEnding::Instance->PlayerStage() : nullptr;
        // Without a stage the speed counts as 0, and the car is parked where it is.
        const float speed = stage ? Owner().UpdateCarSpeedToEnd(*stage).z : 0;
        _timeCostArriveTheEnd += dt;
        // Waits while the car is still faster than ParkedSpeed and time is left. With steps of
        // 0.25 s, a car that never slows is parked at the fourth update, when the sum reaches 1.
        if (std::abs(speed) > CarBuilderEntity::ParkedSpeed && _timeCostArriveTheEnd < LongestParking) return;
        mSuccessPark = true;
        Owner().ApplyHandbrake(true);
        GameLuncherEntry::Event->Fire(ParkOnCompleteLevelEventArgs{});
    }

    bool mSuccessPark = false;
    float _timeCostArriveTheEnd = 0;
};

class PlayerCarFsmStateFail : public CarState {
    // The play state no longer runs, so the motor input would otherwise keep the last value it set
    // there.
    void OnUpdate(float /*dt*/) override { Owner().SetMotorDelta(0); }
};

}  // namespace

PlayerCarBuilderEntityFsm::PlayerCarBuilderEntityFsm(PlayerCarBuilderEntity& car) : VyFSM(car) {
    AddState<PlayerCarFsmStateInit>(Key::PlayerCarFsmStateInit);
    AddState<PlayerCarFsmBuildReady>(Key::PlayerCarFsmBuildReady);
    AddState<PlayerCarFsmStatePlay>(Key::PlayerCarFsmStatePlay);
    AddState<PlayerCarFsmStateComplete>(Key::PlayerCarFsmStateComplete);
    AddState<PlayerCarFsmStateEndingAnim>(Key::PlayerCarFsmStateEndingAnim);
    AddState<PlayerCarFsmStateFail>(Key::PlayerCarFsmStateFail);
}

}  // namespace rt::VyRace
