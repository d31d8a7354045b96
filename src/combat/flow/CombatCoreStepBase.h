#pragma once

#include <vector>

#include "combat/flow/CombatGameCoreMgr.h"
#include "framework/event/EventComponent.h"
#include "shell/GameLuncherEntry.h"

namespace rt::Combat {

/// The names of what the steps hand to each other.
struct CombatFsmConstant {
    static constexpr auto IsPlayerWin = "IsPlayerWin";                            ///< bool
    static constexpr auto FightLevelSceneAssetName = "FightLevelSceneAssetName";  ///< std::string
};

/// Rows of the Music table.
struct CombatMusic {
    static constexpr int Garage = 1, Fight = 3, Victory = 4, Defeat = 5;
};

/// A state that hears events only while it is current.
template <class TOwner>
class ListeningState : public FsmState<TOwner> {
protected:
    template <class TEvent>
    void Listen(std::function<void(const TEvent&)> handler) {
        _subscriptions.push_back(GameLuncherEntry::Event->Subscribe<TEvent>(std::move(handler)));
    }

    /// Overrides call this first.
    void OnLeave(bool /*isShutdown*/) override { _subscriptions.clear(); }

private:
    std::vector<Subscription> _subscriptions;
};

using CombatCoreStepBase = ListeningState<CombatGameCoreMgr>;

}  // namespace rt::Combat
