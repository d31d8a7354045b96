#pragma once

#include "race/flow/states/GameFsmStateBase.h"

namespace rt::VyRace {

class GameFsmStateInit : public GameFsmStateBase {
    void OnUpdate(float) override { ChangeState(GameFsmState::GameFsmStateHome); }
};

/// There is no home screen; each round of the flow only starts here.
class GameFsmStateHome : public GameFsmStateBase {
    void OnUpdate(float) override { ChangeState(GameFsmState::GameFsmStateLoadLevel); }
};

/// Loads the scene of the record's current level.
class GameFsmStateLoadLevel : public GameFsmStateBase {
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnLevelLoaded();

    bool _levelLoaded = false;
};

/// Clears everything of a level away behind the splash, and saves the record.
class GameFsmStateUnloadLevel : public GameFsmStateBase {
    void OnEnter() override;
    void OnUpdate(float dt) override;

    float delayChangeInterval = 0;  ///< seconds left
};

}  // namespace rt::VyRace
