#pragma once

#include "combat/flow/CombatCoreStepBase.h"

namespace rt::Combat {

/// Loads the record and the part levels.
class CombatCoreStepInit : public CombatCoreStepBase {
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

/// The garage, until the player asks for a fight.
class CombatCoreStepBuild : public CombatCoreStepBase {
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;
};

/// The match form, over the garage.
class CombatCoreStepMatch : public CombatCoreStepBase {
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

    bool mIsCompletedMatch = false;
    Subscription _matchFinished;
};

}  // namespace rt::Combat
