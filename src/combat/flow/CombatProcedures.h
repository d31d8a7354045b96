#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "shell/boot/ProcedureBase.h"

namespace rt::Combat {

/// Loads the launcher scene, then the mode's tables and settings. After a failed load it waits on the splash.
class ProcedurePreloadCombat : public ProcedureBase {
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;
    void LoadAssets();

    bool isStartLoadAsset = false;
    std::set<std::string> _loading;  ///< asset paths
    std::vector<Subscription> _subscriptions;
};

/// Starts the core.
class ProcedureMainCombat : public ProcedureBase {
    void OnEnter() override;
};

/// Current for as long as the mode is played; it saves and clears the mode away when the player switches.
class ProcedureInGameCombat : public ProcedureBase {
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;
    void OnChangeGameMode();

    bool isChangeMode = false;
    Subscription _modeChanged;
};

}  // namespace rt::Combat
