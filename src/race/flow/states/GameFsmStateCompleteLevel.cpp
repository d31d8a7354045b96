/*
 * Carries a level from the finish line to the unload state through form events and timed routines.
 * Entry records the level, silences the race and opens the success form, while the parking event
 * starts the stage show, whose end makes the form's reward buttons due. The chosen reward is paid
 * in one of three ways, and all of them end in OnGotoNextLv, which moves the record on. The show
 * and the payouts share one routine handle, which leaving the state stops.
 */
#include "race/flow/states/GameFsmStateCompleteLevel.h"

#include <utility>

#include "race/builder/car/PlayerCarBuilderEntity.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/flow/level/course/LevelEnding.h"
#include "race/ui/result/ResultForms.h"
#include "race/ui/result/SuccessForm.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/ads/AdComponent.h"
#include "shell/sound/UniversalSoundExtension.h"

namespace rt::VyRace {
namespace {

constexpr int WinSound = 5;
constexpr int SecondPlaceSound = 6;
constexpr int CoinsPerBurst = 10;
constexpr int FirstLevelWithInterstitial = 2;

// In seconds.
constexpr float EngineFade = 0.5f;
constexpr float PauseWithoutShow = 1;
constexpr float PauseAfterRise = 0.5f;
constexpr float PauseAfterBoxOpens = 1.5f;
constexpr float PauseAfterCoins = 0.5f;
constexpr float PauseAfterPlainClaim = 0.4f;
constexpr float PauseBeforeBigClaim = 1;
constexpr float PauseAfterBigClaim = 2;

}  // namespace

void GameFsmStateCompleteLevel::OnEnter() {
    _buttonsDue = _rewardChosen = false;
    Listen<OpenUIFormSuccessEventArgs>([this](const auto& event) { OpenUIFormSuccessEvent(event); });
    Listen<ParkOnCompleteLevelEventArgs>([this](const auto&) {
        AnalyticsLog::ReachTheFinishLine();
        Play(ParkOnCompleteLevelEvent());
    });

    // The rank is copied once, so the door, the sound, the camera and the form of the payout
    // follow the same result.
    mIsFirstRank = Owner().AmIFirstRank;
    mLevelEndingStage = LevelEnding::Instance ? LevelEnding::Instance->PlayerStage() : nullptr;
    if (mLevelEndingStage) mLevelEndingStage->OpenDoor(mIsFirstRank);

    RaceUserComponent& user = *GameLuncherEntry::UserRacing;
    // The level is recorded as completed on entry, before a reward is chosen; the step to the next
    // level waits for OnGotoNextLv.
    user.RecordComplatedLv(user.GetUILevelId());
    Owner().SetGameCompetitionState(GameCompetitionStateEnum::Finish);
    ++user.Data().SuccessiveWinCount;

    SoundComponent& sound = *GameLuncherEntry::Sound;
    UniversalSoundExtension::CloseCarEngine(sound, EngineFade);
    UniversalSoundExtension::StopMusic(sound);
    UniversalSoundExtension::PlaySound(sound, mIsFirstRank ? WinSound : SecondPlaceSound);
    // Emptied before the form is opened, so OnUpdate cannot reach a form from an earlier visit.
    _successForm = {};
    OpenForm(UIFormId::SuccessForm);
}

void GameFsmStateCompleteLevel::OnUpdate(float) {
    // The handle is tested first: if the show ends before the form has opened, the flag stays set
    // and the buttons appear on the first update that has a form. The exchange then clears it, so
    // they are requested once.
    if (_successForm && std::exchange(_buttonsDue, false)) _successForm->ShowRewardBtns();
}

void GameFsmStateCompleteLevel::OnLeave() {
    _sequence.Stop();
    GameLuncherEntry::Ad->HideBannerAd();
}

void GameFsmStateCompleteLevel::OpenUIFormSuccessEvent(const OpenUIFormSuccessEventArgs& event) {
    if (auto* form = event.As<SuccessForm>()) {
        _successForm = form;
        Keep(form->OnClickRewardBtnEvent.Subscribe(
            [this](int rewardType, int goldCount, int /*rateValue*/) { OnRewardChosen(rewardType, goldCount); }));
    } else if (auto* receipt = event.As<Success2Form>()) {
        // The receipt belongs to the payout without a stage, where no routine runs and this button
        // leads on to the next level.
        Keep(receipt->OnClickBtnSureEvent.Subscribe([this] { OnGotoNextLv(); }));
    }
}

void GameFsmStateCompleteLevel::Play(Routine sequence) {
    _sequence.Stop();
    _sequence = Owner().StartRoutine(std::move(sequence));
}

Routine GameFsmStateCompleteLevel::ParkOnCompleteLevelEvent() {
    if (CameraFollower* camera = CameraFollower::Instance.Get(); camera && mLevelEndingStage) {
        mIsFirstRank ? camera->ChangeToCompleteLevel() : camera->ChangeToCompleteLevel2nd();
    }
    // In first place with a stage, the buttons come due 0.5 + 1.5 + 0.5 = 2.5 seconds after the
    // time MoveStage returns; otherwise after 1 second. The handle is tested again after each
    // wait, because it may have become empty in the meantime.
    if (mLevelEndingStage && mIsFirstRank) {
        co_await Wait(mLevelEndingStage->MoveStage(true) + PauseAfterRise);
        if (mLevelEndingStage) mLevelEndingStage->OpenBox();
        co_await Wait(PauseAfterBoxOpens);
        if (mLevelEndingStage) mLevelEndingStage->ShowCoin(CoinsPerBurst);
        co_await Wait(PauseAfterCoins);
    } else {
        co_await Wait(PauseWithoutShow);
    }
    _buttonsDue = true;
}

void GameFsmStateCompleteLevel::OnRewardChosen(int rewardType, int goldCount) {
    // A video may pay out after the plain reward was taken.
    if (std::exchange(_rewardChosen, true)) return;
    AnalyticsLog::item_get_add_glod_Success(goldCount);
    if (rewardType != SuccessForm::MultipliedReward) return Play(PayPlainReward(goldCount));
    if (mLevelEndingStage && mIsFirstRank) return Play(PayRewardOnStage(goldCount));
    // Without a stage or in second place the gold is booked at once, and the receipt form is given
    // the amount to show.
    GameLuncherEntry::UserRacing->AddGold(goldCount, true);
    OpenForm(UIFormId::Success2Form, goldCount);
}

Routine GameFsmStateCompleteLevel::PayPlainReward(int goldCount) {
    AnalyticsLog::game_complete(Owner().AmIFirstRank, false);
    if (mLevelEndingStage) mLevelEndingStage->ClaimCoin();
    GameLuncherEntry::UserRacing->AddGold(goldCount, true);
    co_await Wait(PauseAfterPlainClaim);
    // AddLevelId has not run yet, so this is the level just finished: level 1 passes without an
    // interstitial, level 2 and later ones show it.
    if (GameLuncherEntry::UserRacing->GetUILevelId() >= FirstLevelWithInterstitial)
        GameLuncherEntry::Ad->ShowInterstitial("下一关", true, {});
    OnGotoNextLv();
}

// OnRewardChosen has checked the stage before choosing this routine. The gold is booked after 1
// second, together with the claim on the stage, and the level is left 2 seconds later.
Routine GameFsmStateCompleteLevel::PayRewardOnStage(int goldCount) {
    mLevelEndingStage->ShowCoin(CoinsPerBurst);
    co_await Wait(PauseBeforeBigClaim);
    if (mLevelEndingStage) mLevelEndingStage->ClaimCoin();
    GameLuncherEntry::UserRacing->AddGold(goldCount, true);
    co_await Wait(PauseAfterBigClaim);
    OnGotoNextLv();
}

void GameFsmStateCompleteLevel::OnGotoNextLv() {
    if (mLevelEndingStage) mLevelEndingStage->ExitLevel();
    RaceUserComponent& user = *GameLuncherEntry::UserRacing;
    // Logged before AddLevelId, so the id is that of the level just finished.
    AnalyticsLog::game_unlock(user.GetUILevelId());
    user.AddLevelId();
    Owner().FinishGame(GameFinish::Success);
    ChangeState(GameFsmState::GameFsmStateUnloadLevel);
}

}  // namespace rt::VyRace
