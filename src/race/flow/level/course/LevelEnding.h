#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace rt::VyRace {

/// One car's podium: doors, a stage that rises for a winner, and a box of coins. Its children "Locate" and "GoldPoint" mark
/// where the car parks and where the coins land.
class LevelEndingStage : public Component {
public:
    void Describe(Fields& fields) override;

    Node& Locate() const { return _locate ? *_locate : GetNode(); }
    Node& GoldPoint() const { return _goldPoint ? *_goldPoint : GetNode(); }

    /// Also shows the winner's stage or the loser's.
    void OpenDoor(bool win);
    /// These two return the seconds that they take.
    float MoveStage(bool win);
    float OpenBox();
    void ShowCoin(int num);
    /// Sends every coin that it has shown to the gold counter.
    void ClaimCoin();
    /// Stops all that is moving.
    void ExitLevel();

private:
    void OnCreate() override;

    Handle<Node> _leftDoor;
    Handle<Node> _rightDoor;
    Handle<Node> _stageWin;
    Handle<Node> _stageFail;
    Handle<Node> _boxCover;
    Handle<Node> _locate;
    Handle<Node> _goldPoint;
    std::vector<int> _goldIds;
};

/// A level's finish area.
class LevelEnding : public Component {
public:
    /// None on a level without one.
    static inline Handle<LevelEnding> Instance;

    void Describe(Fields& fields) override;

    LevelEndingStage* PlayerStage() const { return _playerStage.Get(); }
    LevelEndingStage* AIStage() const { return _aiStage.Get(); }

private:
    void OnCreate() override { Instance = this; }

    Handle<LevelEndingStage> _playerStage;
    Handle<LevelEndingStage> _aiStage;
};

}  // namespace rt::VyRace
