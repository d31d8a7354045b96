/*
 * Freezes the race by setting the game speed to 0 when the form opens and gives time back when it
 * closes. OnOpen also moves the competition state to InThePause, but OnClose restores only the
 * speed. The continue button therefore sets the state back to InTheRace itself, while the finish
 * button records a failed game and hands over to RetryGame.
 */
#include "race/ui/hud/GamePauseForm.h"

#include "engine/ui/controls/Button.h"
#include "framework/base/BaseComponent.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/GameProgressMgr.h"
#include "shell/GameLuncherEntry.h"

namespace rt::VyRace {

void GamePauseForm::OnInit(const std::any& userData) {
    RaceFormBase::OnInit(userData);
    FindComponents("btnContinue", _btnContinue, "btnFinish", _btnFinish);
    if (!_btnFinish) return;
    _btnContinue->Clicked.Listen(*this, [this] { OnClickBtnContinue(); });
    _btnFinish->Clicked.Listen(*this, [this] { OnClickBtnFinish(); });
}

void GamePauseForm::OnOpen(const std::any& userData) {
    RaceFormBase::OnOpen(userData);
    GameProgressMgr& progress = GameProgressMgr::Instance();
    // The race may have ended in the frame between the tap and now.
    if (progress.GameCompetitionState() == GameCompetitionStateEnum::Finish) return Close();
    progress.SetGameCompetitionState(GameCompetitionStateEnum::InThePause);
    GameLuncherEntry::Base->SetGameSpeed(0);
}

void GamePauseForm::OnClose(bool isShutdown) {
    GameLuncherEntry::Base->SetGameSpeed(1);
    RaceFormBase::OnClose(isShutdown);
}

void GamePauseForm::OnClickBtnContinue() {
    Close();
    GameProgressMgr::Instance().SetGameCompetitionState(GameCompetitionStateEnum::InTheRace);
}

void GamePauseForm::OnClickBtnFinish() {
    AnalyticsLog::IsClickFinishGameBtn = true;
    // This handler does not call Close, so it cannot count on OnClose to have restored the speed
    // before the retry begins.
    GameLuncherEntry::Base->SetGameSpeed(1);
    AnalyticsLog::game_fail();
    GameProgressMgr::Instance().RetryGame(GameFinish::Fail, false);
}

}  // namespace rt::VyRace
