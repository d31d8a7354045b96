/*
 * Steers a race from outside the state machine: it creates and updates the level flow, turns calls
 * such as StartGame or Complete into flow events, and keeps the racers and their ranking. The kind
 * of finish is stored before the matching event is fired, so that whatever reacts can read it.
 * Finishing or retrying a race clears the racers; Complete leaves them in place.
 */
#include "race/flow/GameProgressMgr.h"

#include <algorithm>
#include <utility>

#include "engine/core/runtime/Time.h"
#include "framework/event/EventComponent.h"
#include "race/builder/car/CarBuilderEntity.h"
#include "race/flow/AnalyticsLog.h"
#include "race/flow/RaceEvents.h"
#include "race/flow/data/record/RaceUserComponent.h"
#include "race/ui/hud/GameEmojiForm.h"
#include "shell/GameLuncherEntry.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt::VyRace {
namespace {

constexpr float CrownClearance = 2;  ///< world units above the leading car's height

// A pause gives no animation, so the car keeps the one it has. At the finish everything but Fail
// counts as a win, None included.
std::optional<CarBlockAnimStateEnum> AnimationFor(GameCompetitionStateEnum state, GameFinish finish) {
    switch (state) {
        case GameCompetitionStateEnum::WaitStart:
        case GameCompetitionStateEnum::WaitFight: return CarBlockAnimStateEnum::Start;
        case GameCompetitionStateEnum::InTheRace: return CarBlockAnimStateEnum::Run;
        case GameCompetitionStateEnum::Finish:
            return finish == GameFinish::Fail ? CarBlockAnimStateEnum::Failure : CarBlockAnimStateEnum::Win;
        case GameCompetitionStateEnum::InThePause: break;
    }
    return std::nullopt;
}

}  // namespace

void GameProgressMgr::Init() {
    // Makes Init usable as a restart: the old flow and its racers go before a new flow is built.
    Shutdown();
    IsTouchDownScooter = immediatelyRetryGame = false;
    SetGameCompetitionState(GameCompetitionStateEnum::WaitStart);
    Fsm = std::make_unique<GameFsm>(*this);
    // Launched only once Fsm is set, so that the first state can already reach the flow through
    // the manager.
    Fsm->LaunchWithState(GameFsmState::GameFsmStateInit);
}

void GameProgressMgr::Shutdown() {
    if (Fsm) Fsm->Shutdown();
    Fsm.reset();
    ClearRacers();
}

void GameProgressMgr::OnUpdate() {
    if (Fsm) Fsm->Update(Time::Delta());
}

void GameProgressMgr::FireFlowEvent(int eventId, const std::any& data) {
    // Without a flow the event is dropped silently.
    if (Fsm) Fsm->FireEvent(eventId, data);
}

void GameProgressMgr::ReadyToStart() { FireFlowEvent(GameFsm::Event_ReadyToStart); }

void GameProgressMgr::StartGame() {
    IsTouchDownScooter = immediatelyRetryGame = false;
    // The gold sum and the reported page belong to a single race, so both are reset before the
    // flow hears of the start.
    AnalyticsLog::InRoadGetGoldCount = 0;
    AnalyticsLog::ResetBuildPackageLog();
    FireFlowEvent(GameFsm::Event_Start);
}

GameProgressMgr::Racer GameProgressMgr::AddRacer(CarBuilderEntity& car) {
    // The ranking list and the caller share one record. Sorting the list moves only pointers, so
    // PlayerDataInGame and the AI list stay valid.
    return _playerDataInGames.emplace_back(std::make_shared<VyRace::PlayerDataInGame>(VyRace::PlayerDataInGame{&car, car.Id()}));
}

void GameProgressMgr::AddPlayer(CarBuilderEntity& car) { PlayerDataInGame = AddRacer(car); }

void GameProgressMgr::AddAi(CarBuilderEntity& car) { _aiDataInGames.push_back(AddRacer(car)); }

void GameProgressMgr::Fail() {
    mGameFinishType = GameFinish::Fail;
    FireFlowEvent(GameFsm::Event_Fail);
}

void GameProgressMgr::Complete() {
    mGameFinishType = GameFinish::Success;
    FireFlowEvent(GameFsm::Event_Complete);
    auto* emojis = dynamic_cast<GameEmojiForm*>(UniversalUIExtension::GetUIForm(*GameLuncherEntry::UI, UIFormId::GameEmojiForm));
    // The first two entries stand in the order of the last ranking. The size check covers a race
    // with fewer than two cars.
    if (emojis && _playerDataInGames.size() >= 2) emojis->ShowGameEndRankEmoji(*_playerDataInGames[0], *_playerDataInGames[1]);
}

void GameProgressMgr::FinishGame(GameFinish finish) {
    mGameFinishType = finish;
    if (finish == GameFinish::Success) GameLuncherEntry::UserRacing->ClearRestartCount();
    FireFlowEvent(GameFsm::Event_Finish, finish);
    // After the event, so that the racers are still there when it is fired.
    ClearRacers();
}

void GameProgressMgr::RetryGame(GameFinish finish, bool immediately) {
    mGameFinishType = finish;
    immediatelyRetryGame = immediately;
    GameLuncherEntry::UserRacing->TagUseRestart();
    // A retry takes the flow's fail event whatever `finish` is; the value itself travels along as
    // the event's data.
    FireFlowEvent(GameFsm::Event_Fail, finish);
    ClearRacers();
}

void GameProgressMgr::ClearRacers() {
    FirstCarTransform = {};
    _playerDataInGames.clear();
    _aiDataInGames.clear();
    PlayerDataInGame.reset();
}

void GameProgressMgr::UpdatePlayerRank() {
    if (_playerDataInGames.empty()) return;
    // A car that has fallen off the course is out of the race, however far along it fell.
    std::ranges::sort(_playerDataInGames, std::greater(), [](const Racer& racer) {
        const CarBuilderEntity* car = racer->Entity.Get();
        // The flag is compared before the distance: a car still on the course at z 40 ranks ahead
        // of a fallen one at z 90. A car whose entity is gone counts as fallen.
        return std::pair(car && !car->Fail(), racer->GetPosition().z);
    });
    const Racer& leader = _playerDataInGames.front();
    if (CarBuilderEntity* car = leader->Entity.Get()) {
        FirstCarTransform = &car->GetCarBodyTransform();
        FirstCarTransformOffset = car->GetCarSize().y + CrownClearance;
    }
    AmIFirstRank = PlayerDataInGame && leader->Id == PlayerDataInGame->Id;
    // Without an earlier leader there is no change to announce.
    if (oldFirstPlayer && oldFirstPlayer != leader) GameLuncherEntry::Event->Fire(GameProgressRankChangedEventArgs{leader, oldFirstPlayer});
    oldFirstPlayer = leader;
}

float GameProgressMgr::GetDistanceCarToPlayer() const {
    // The result is positive while the player leads: 50 against 30 gives 20. Only the first AI
    // added is measured, and 0 also stands for a missing player or rival.
    if (!PlayerDataInGame || _aiDataInGames.empty()) return 0;
    // A rival that has fallen off is behind nobody's mirror.
    if (const CarBuilderEntity* rival = _aiDataInGames.front()->Entity.Get(); rival && rival->Fail()) return 0;
    return PlayerDataInGame->GetPosition().z - _aiDataInGames.front()->GetPosition().z;
}

void GameProgressMgr::SetGameCompetitionState(GameCompetitionStateEnum state) {
    if (state == mGameCompetitionState) return;
    // Uses the finish type as it stands, so that must be set before the state changes to Finish,
    // or the car plays the animation of an earlier result.
    const auto animation = AnimationFor(state, mGameFinishType);
    if (animation && PlayerDataInGame && PlayerDataInGame->Entity) PlayerDataInGame->Entity->PlayCarAnim(*animation);
    mGameCompetitionState = state;
}

}  // namespace rt::VyRace
