#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "race/flow/GameFsm.h"
#include "race/flow/PlayerDataInGame.h"
#include "shell/util/SceneSingleton.h"

namespace rt::VyRace {

enum class GameCompetitionStateEnum {
    WaitStart,  ///< building; cars are held in place
    WaitFight,  ///< the countdown
    InTheRace,
    InThePause,
    Finish,
};

enum class GameFinish { None, Success, Fail };

/// The race mode's progress: it runs the level flow, ranks the racers, and is where cars and screens report that a race
/// starts or ends. Each report changes the flow's state before it returns.
class GameProgressMgr : public SceneSingleton<GameProgressMgr> {
public:
    using Racer = std::shared_ptr<VyRace::PlayerDataInGame>;

    static constexpr std::string_view RaceLauncherSceneAssetPath = "Assets/GameMain/Scenes/RacingLauncher.scene";

    /// Starts a fresh level flow, on every entry into the race mode.
    void Init();
    /// Ends the level flow, on leaving the race mode.
    void Shutdown();

    void ReadyToStart();
    /// The player's car is assembled.
    void StartGame();
    void AddPlayer(CarBuilderEntity& car);
    void AddAi(CarBuilderEntity& car);
    /// The player's car has broken or fallen.
    void Fail();
    /// The player's car has crossed the finish line.
    void Complete();
    /// The player leaves a race's result.
    void FinishGame(GameFinish finish);
    /// The player gives the race up.
    void RetryGame(GameFinish finish, bool immediately);
    /// Forgets the racers and the leader.
    void ClearRacers();

    /// Orders the racers by how far along the course they are.
    void UpdatePlayerRank();
    /// The player's lead over the first AI car along z, in world units; 0 without either, or once that car has fallen off.
    float GetDistanceCarToPlayer() const;
    /// In the order in which they registered.
    const std::vector<Racer>& AiDataInGames() const { return _aiDataInGames; }

    GameCompetitionStateEnum GameCompetitionState() const { return mGameCompetitionState; }
    /// A change also plays the matching animation on the player's car.
    void SetGameCompetitionState(GameCompetitionStateEnum state);

    /// Null outside the race mode.
    std::unique_ptr<GameFsm> Fsm;
    /// Null between races.
    Racer PlayerDataInGame;
    bool AmIFirstRank = true;
    /// The leading car's body; none between races.
    Handle<Node> FirstCarTransform;
    float FirstCarTransformOffset = 0;  ///< world units above it at which the crown floats
    /// The build state goes on without waiting for the start button.
    bool immediatelyRetryGame = false;
    /// An item button was used in this race.
    bool IsUseCarAccelerator = false;
    /// The "go" control is held.
    bool IsTouchDownScooter = false;

private:
    void OnUpdate() override;
    void FireFlowEvent(int eventId, const std::any& data = {});
    Racer AddRacer(CarBuilderEntity& car);

    std::vector<Racer> _playerDataInGames;  ///< leader first, once ranked
    std::vector<Racer> _aiDataInGames;
    Racer oldFirstPlayer;  ///< survives the race, so the next one's first ranking counts as a change
    GameFinish mGameFinishType = GameFinish::None;
    GameCompetitionStateEnum mGameCompetitionState = GameCompetitionStateEnum::WaitStart;
};

/// The place for rules of matchmaking; opponents come from the level, so there are none.
class MatchSystemCtrl : public SceneSingleton<MatchSystemCtrl> {};

}  // namespace rt::VyRace
