#pragma once

#include "engine/scene/Routine.h"
#include "framework/ui/UIEvents.h"
#include "race/flow/states/GameFsmStateBase.h"

namespace rt::VyRace {

class LevelEndingStage;
class SuccessForm;

/// The player has crossed the finish line: the podium's show, one reward, and on to the next level.
class GameFsmStateCompleteLevel : public GameFsmStateBase {
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnLeave() override;

    void OpenUIFormSuccessEvent(const OpenUIFormSuccessEventArgs& event);
    void OnRewardChosen(int rewardType, int goldCount);
    void OnGotoNextLv();

    /// Runs one of the routines below in place of the one before.
    void Play(Routine sequence);
    Routine ParkOnCompleteLevelEvent();
    Routine PayPlainReward(int goldCount);
    Routine PayRewardOnStage(int goldCount);

    bool mIsFirstRank = false;
    bool _buttonsDue = false;
    bool _rewardChosen = false;
    Handle<SuccessForm> _successForm;
    Handle<LevelEndingStage> mLevelEndingStage;  ///< none on a level without a finish area
    RoutineHandle _sequence;
};

}  // namespace rt::VyRace
