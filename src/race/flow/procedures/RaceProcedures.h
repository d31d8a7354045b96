#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "shell/boot/ProcedureBase.h"

namespace rt::VyRace {

/// Loads the race's launcher scene, then its tables and configuration assets.
class ProcedurePreloadRace : public ProcedureBase {
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;
    void LoadAssets();

    bool isStartLoadAsset = false;
    std::set<std::string> _awaited;  ///< asset paths
    std::vector<Subscription> _subscriptions;
};

/// Starts the race's managers, and waits until the first level or the build screen is there.
class ProcedureMainRace : public ProcedureBase {
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void FinishProgress(float fill);

    bool isLoadSceneCompleted = false;
    Subscription _levelLoaded;
    Subscription _formOpened;
};

/// Current while the race mode is played. When the player switches modes it takes all of the race away.
class ProcedureInGameRace : public ProcedureBase {
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;
    void LeaveIfModeChanged();

    bool isChangeMode = false;
    Subscription _modeChanged;
};

}  // namespace rt::VyRace
