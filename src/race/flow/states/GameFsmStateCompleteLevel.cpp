#include "race/flow/states/GameFsmStateCompleteLevel.h"

#include <utility>

#include "race/builder/car/PlayerCarBuilderEntity.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/camera/CameraFollower.h"
#include "race/flow/data/RaceUserComponent.h"
#include "race/flow/level/LevelEnding.h"
#include "race/ui/result/ResultForms.h"
#include "race/ui/result/SuccessForm.h"
#include "shell/GameLuncherEntry.h"
#include "shell/services/AdComponent.h"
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
    Listen<OpenUIFormSuccessEventArgs>([this](const auto& event) { OnFormOpened(event); });
    Listen<ParkOnCompleteLevelEventArgs>([this](const auto&) {
        AnalyticsLog::ReachTheFinishLine();
        Play(Celebrate());
    });

    _isFirstRank = Owner().AmIFirstRank;
    _stage = LevelEnding::Instance ? LevelEnding::Instance->PlayerStage() : nullptr;
    if (_stage) _stage->OpenDoor(_isFirstRank);

    RaceUserComponent& user = *GameLuncherEntry::UserRacing;
    user.RecordComplatedLv(user.GetUILevelId());
    Owner().SetGameCompetitionState(GameCompetitionStateEnum::Finish);
    ++user.Data().SuccessiveWinCount;

    SoundComponent& sound = *GameLuncherEntry::Sound;
    UniversalSoundExtension::CloseCarEngine(sound, EngineFade);
    UniversalSoundExtension::StopMusic(sound);
    UniversalSoundExtension::PlaySound(sound, _isFirstRank ? WinSound : SecondPlaceSound);
    _successForm = {};
    OpenForm(UIFormId::SuccessForm);
}

void GameFsmStateCompleteLevel::OnUpdate(float) {
    if (_successForm && std::exchange(_buttonsDue, false)) _successForm->ShowRewardBtns();
}

void GameFsmStateCompleteLevel::OnLeave() {
    _sequence.Stop();
    GameLuncherEntry::Ad->HideBannerAd();
}

void GameFsmStateCompleteLevel::OnFormOpened(const OpenUIFormSuccessEventArgs& event) {
    if (auto* form = event.As<SuccessForm>()) {
        _successForm = form;
        Keep(form->OnClickRewardBtnEvent.Subscribe(
            [this](int rewardType, int goldCount, int /*rateValue*/) { OnRewardChosen(rewardType, goldCount); }));
    } else if (auto* receipt = event.As<Success2Form>()) {
        Keep(receipt->OnClickBtnSureEvent.Subscribe([this] { OnGotoNextLv(); }));
    }
}

void GameFsmStateCompleteLevel::Play(Routine sequence) {
    _sequence.Stop();
    _sequence = Owner().StartRoutine(std::move(sequence));
}

Routine GameFsmStateCompleteLevel::Celebrate() {
    if (CameraFollower* camera = CameraFollower::Instance.Get(); camera && _stage) {
        _isFirstRank ? camera->ChangeToCompleteLevel() : camera->ChangeToCompleteLevel2nd();
    }
    if (_stage && _isFirstRank) {
        co_await Wait(_stage->MoveStage(true) + PauseAfterRise);
        if (_stage) _stage->OpenBox();
        co_await Wait(PauseAfterBoxOpens);
        if (_stage) _stage->ShowCoin(CoinsPerBurst);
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
    if (_stage && _isFirstRank) return Play(PayRewardOnStage(goldCount));
    GameLuncherEntry::UserRacing->AddGold(goldCount, true);
    OpenForm(UIFormId::Success2Form, goldCount);
}

Routine GameFsmStateCompleteLevel::PayPlainReward(int goldCount) {
    AnalyticsLog::game_complete(Owner().AmIFirstRank, false);
    if (_stage) _stage->ClaimCoin();
    GameLuncherEntry::UserRacing->AddGold(goldCount, true);
    co_await Wait(PauseAfterPlainClaim);
    if (GameLuncherEntry::UserRacing->GetUILevelId() >= FirstLevelWithInterstitial)
        GameLuncherEntry::Ad->ShowInterstitial("下一关", true, {});
    OnGotoNextLv();
}

Routine GameFsmStateCompleteLevel::PayRewardOnStage(int goldCount) {
    _stage->ShowCoin(CoinsPerBurst);
    co_await Wait(PauseBeforeBigClaim);
    if (_stage) _stage->ClaimCoin();
    GameLuncherEntry::UserRacing->AddGold(goldCount, true);
    co_await Wait(PauseAfterBigClaim);
    OnGotoNextLv();
}

void GameFsmStateCompleteLevel::OnGotoNextLv() {
    if (_stage) _stage->ExitLevel();
    RaceUserComponent& user = *GameLuncherEntry::UserRacing;
    AnalyticsLog::game_unlock(user.GetUILevelId());
    user.AddLevelId();
    Owner().FinishGame(GameFinish::Success);
    ChangeState(GameFsmState::GameFsmStateUnloadLevel);
}

}  // namespace rt::VyRace
