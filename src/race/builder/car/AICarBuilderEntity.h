#pragma once

#include "race/builder/car/CarBuilderEntity.h"
#include "shell/fsm/VyFSM.h"

namespace rt::VyRace {

enum class AICarFsmState { AICarFsmStateInit, AICarFsmBuildReady, AICarFsmStatePlay, AICarFsmStateComplete, AICarFsmStateEndingAnim };

class AICarBuilderEntity;

/// Waits for the car to be assembled, drives it on a rubber band to the player's, and parks it at the finish.
class AICarBuilderEntityFsm : public VyFSM<AICarBuilderEntity, AICarFsmState> {
public:
    explicit AICarBuilderEntityFsm(AICarBuilderEntity& car);

    /// The motor input for a lead over the player in world units, negative for a car that trails. It only strays far
    /// from the usual while the player can not see the car.
    static float RubberBand(float lead, bool isOffScreen);
};

/// The opponent. It never fails a race: a fallen or broken one simply does not arrive.
class AICarBuilderEntity : public CarBuilderEntity {
public:
    /// Paints it in the opponent's colour.
    void ChangeMat();

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide(bool isShutdown) override;
    void OnUpdate() override;

    std::unique_ptr<AICarBuilderEntityFsm> _fsm;
};

}  // namespace rt::VyRace
