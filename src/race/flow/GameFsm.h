#pragma once

#include "shell/fsm/VyFSM.h"

namespace rt::VyRace {

class GameProgressMgr;

/// The keys of the level flow, each named after its state's class.
enum class GameFsmState {
    GameFsmStateInit,
    GameFsmStateHome,
    GameFsmStateLoadLevel,
    GameFsmStateUnloadLevel,
    GameFsmStateBuild,
    GameFsmStateLoadPlayer,
    GameFsmStateSuccess,
    GameFsmStatePlaying,
    GameFsmStateFail,
    GameFsmStateReadyToStart,
    GameFsmStateCompleteLevel,
    GameFsmStateMatchPlayer,
};

/// The level flow. It goes round for as long as the race mode runs: home, load, build, match, ready, play, then
/// complete or fail, unload, and home again.
class GameFsm : public VyFSM<GameProgressMgr, GameFsmState> {
public:
    static constexpr const char* Data_CurLevelId = "Data_CurLevelId";      ///< int: the loaded level's row
    static constexpr const char* Data_CurLevelName = "Data_CurLevelName";  ///< string: its scene's name
    static constexpr const char* Data_BuildFormId = "BuildFormId";         ///< int: the build screen's serial id

    static constexpr int Event_Fail = 10001;
    static constexpr int Event_Finish = 10003;
    static constexpr int Event_Complete = 10004;
    static constexpr int Event_ReadyToStart = 20000;
    static constexpr int Event_Start = 20001;

    explicit GameFsm(GameProgressMgr& owner);
};

}  // namespace rt::VyRace
