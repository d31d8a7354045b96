/*
 * Fills the level flow with its twelve states, each under the key of the same name. Nothing runs
 * yet after construction: GameProgressMgr::Init launches the flow in its first state, then passes
 * it updates and events.
 */
#include "race/flow/GameFsm.h"

#include "race/flow/states/GameFsmStateBuild.h"
#include "race/flow/states/GameFsmStateCompleteLevel.h"
#include "race/flow/states/LevelStates.h"
#include "race/flow/states/RaceStates.h"
#include "race/flow/states/SpareStates.h"

namespace rt::VyRace {

GameFsm::GameFsm(GameProgressMgr& owner) : VyFSM(owner) {
    // The bare name is the state's class, the qualified one its key. A new state needs an
    // enumerator and a line here before the flow can enter it.
    AddState<GameFsmStateInit>(GameFsmState::GameFsmStateInit);
    AddState<GameFsmStateHome>(GameFsmState::GameFsmStateHome);
    AddState<GameFsmStateLoadLevel>(GameFsmState::GameFsmStateLoadLevel);
    AddState<GameFsmStateUnloadLevel>(GameFsmState::GameFsmStateUnloadLevel);
    AddState<GameFsmStateBuild>(GameFsmState::GameFsmStateBuild);
    AddState<GameFsmStateLoadPlayer>(GameFsmState::GameFsmStateLoadPlayer);
    AddState<GameFsmStateSuccess>(GameFsmState::GameFsmStateSuccess);
    AddState<GameFsmStatePlaying>(GameFsmState::GameFsmStatePlaying);
    AddState<GameFsmStateFail>(GameFsmState::GameFsmStateFail);
    AddState<GameFsmStateReadyToStart>(GameFsmState::GameFsmStateReadyToStart);
    AddState<GameFsmStateCompleteLevel>(GameFsmState::GameFsmStateCompleteLevel);
    AddState<GameFsmStateMatchPlayer>(GameFsmState::GameFsmStateMatchPlayer);
}

}  // namespace rt::VyRace
