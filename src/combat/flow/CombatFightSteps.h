#pragma once

#include "combat/data/CarLayout.h"
#include "combat/flow/CombatCoreStepBase.h"

namespace rt::Combat {

/// Loads the arena and waits until both cars are assembled in it.
class CombatCoreStepLoadCombatAsset : public CombatCoreStepBase {
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnArenaLoaded(const std::string& sceneAssetName);
    void OnCarShown();

    CarLayout mPlayerFightCarData;
    bool _isHudRequested = false;
};

/// The countdown, then the fight until a main body breaks.
class CombatCoreStepCombating : public CombatCoreStepBase {
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

    float mWaitStartTime = 0;  ///< seconds of countdown left
};

/// The victory or defeat form, until its reward is claimed.
class CombatCoreStepFightSettlement : public CombatCoreStepBase {
    void OnEnter() override;
};

/// Clears the fight away behind the splash.
class CombatCoreStepExitFightScene : public CombatCoreStepBase {
    void OnEnter() override;
};

}  // namespace rt::Combat
