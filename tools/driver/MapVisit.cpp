/*
 * Adds the map to the running level flow as a state of its own and switches to it.
 */
#include "MapVisit.h"

#include "Command.h"
#include "race/flow/states/GameFsmStateMap.h"

namespace rt::driver {

void VisitMap() {
    using namespace VyRace;
    constexpr auto SpareKey = static_cast<GameFsmState>(-1);

    const auto* progress = GameProgressMgr::TryInstance();
    GameFsm* flow = progress ? progress->Fsm.get() : nullptr;
    if (!flow || flow->CurrentStateKey() != GameFsmState::GameFsmStateBuild) throw Failure("the map opens from the race's build screen");
    // Added on the first visit and found again on later ones, when the key is already taken.
    if (!flow->IsContainState(SpareKey)) flow->AddState<GameFsmStateMap>(SpareKey);
    flow->ChangeState(SpareKey);
}

}  // namespace rt::driver
