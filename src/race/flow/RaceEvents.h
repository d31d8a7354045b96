#pragma once

#include <functional>
#include <memory>

namespace rt::VyRace {

struct PlayerDataInGame;

/// Another racer has taken the lead. Queued.
struct GameProgressRankChangedEventArgs {
    std::shared_ptr<PlayerDataInGame> NewFirstPlayer;
    std::shared_ptr<PlayerDataInGame> OldFirstPlayer;
};

/// A level-up has opened a carport. Queued.
struct UnlockNewCarportEventArgs {
    int UnlockCarportIndex = 0;
};

/// The player has tapped an open carport. Immediate.
struct BuildFormSwitchCarportEventArgs {
    int toCarportIndex = 0;
};

/// The rear-view mirror is to be shown or hidden. Immediate.
struct UserCarRearviewMirrorEventArgs {
    bool mirrorState = false;
    /// To be run when the mirror's animation has ended; may be empty.
    std::function<void()> OnAnimFinishedAction;
};

}  // namespace rt::VyRace
