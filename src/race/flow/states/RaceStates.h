#pragma once

#include <optional>

#include "race/flow/states/GameFsmStateBase.h"

namespace rt::VyRace {

/// Shows the match screen until its animation has ended; passed over on a level without an opponent.
class GameFsmStateMatchPlayer : public GameFsmStateBase {
    void OnEnter() override;
    void OnUpdate(float dt) override;

    std::optional<int> _matchPlayerFormId;
    bool isCompletedMatch = false;
};

/// Shows the cars and waits until the player's is assembled.
class GameFsmStateReadyToStart : public GameFsmStateBase {
    void OnEnter() override;
    void OnUpdate(float dt) override;
    /// False where the board no longer holds a car.
    bool LoadGameCars();

    bool _userStart = false;
    bool _carLost = false;
};

/// The countdown and the race: ranks the racers and works the mirror until the player finishes or fails.
class GameFsmStatePlaying : public GameFsmStateBase {
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnLeave() override;
    void UpdateMirror() const;

    std::optional<int> gameFormUISerialId;
};

/// The race is lost; the same level is loaded again when the player retries.
class GameFsmStateFail : public GameFsmStateBase {
    void OnEnter() override;
};

}  // namespace rt::VyRace
