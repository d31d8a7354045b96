#pragma once

#include "race/flow/states/GameFsmStateBase.h"

namespace rt::VyRace {

// The flow holds these two states, but none of its transitions leads to them.

/// Starts a race with the bare player entity in place of a car.
class GameFsmStateLoadPlayer : public GameFsmStateBase {
    void OnEnter() override;
    void OnUpdate(float dt) override;

    bool _playerShown = false;
};

/// Ends a level with the success form alone, without podium or reward.
class GameFsmStateSuccess : public GameFsmStateBase {
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnLeave() override;

    bool _finish = false;
};

}  // namespace rt::VyRace
