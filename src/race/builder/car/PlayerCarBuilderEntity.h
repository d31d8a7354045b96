#pragma once

#include "race/builder/car/CarBuilderEntity.h"
#include "race/builder/car/CarCollectors.h"
#include "race/builder/car/CarTrappedDetection.h"
#include "shell/fsm/VyFSM.h"

namespace rt::VyRace {

/// The player's car stands on its finish stage. Queued.
struct ParkOnCompleteLevelEventArgs {};

enum class PlayerCarFsmState {
    PlayerCarFsmStateInit,
    PlayerCarFsmBuildReady,
    PlayerCarFsmStatePlay,
    PlayerCarFsmStateComplete,
    PlayerCarFsmStateEndingAnim,
    PlayerCarFsmStateFail,
};

class PlayerCarBuilderEntity;

/// Waits for the car to be assembled, starts the race, drives while "go" is held, and parks at the finish.
class PlayerCarBuilderEntityFsm : public VyFSM<PlayerCarBuilderEntity, PlayerCarFsmState> {
public:
    explicit PlayerCarBuilderEntityFsm(PlayerCarBuilderEntity& car);
};

/// The car that the player built: it wears skins, collects coins, and reports how its race ends.
class PlayerCarBuilderEntity : public CarBuilderEntity {
public:
    Handle<CarTrappedDetection> TrappedDetectionCtrl;

    /// Also fails the race, each time.
    void DoBroken() override;
    void DoFail() override;
    void DoArriveEnding() override;
    void SetCameraForPlay();

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    void OnUpdate() override;
    void BlockShowComplete() override;

    std::unique_ptr<PlayerCarBuilderEntityFsm> _fsm;
    Handle<ItemCollectorForPlayer> _itemCollector;
};

}  // namespace rt::VyRace
