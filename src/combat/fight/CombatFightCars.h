#pragma once

#include "combat/fight/CombatFightCarEntityLogic.h"

namespace rt::Combat {

/// The player's car, which is heard when it crashes.
class CombatFightPlayerCarEntityLogic : public CombatFightCarEntityLogic {
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    float _lastSpeed = 0;  ///< along world z
};

/// The opponent, which every few seconds heads for the player anew.
class CombatFightAICarEntityLogic : public CombatFightCarEntityLogic {
    void OnShow() override;
    void OnEntityUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool _attacks = false;
    float mAttackDuration = 0, mStandDuration = 0;  ///< whole seconds
    float mNextRandomMoveWaitTime = 0;
};

}  // namespace rt::Combat
