#pragma once

#include "framework/entity/EntityComponent.h"
#include "race/flow/GameProgressMgr.h"

namespace rt::VyRace {

enum class GameState { None, Init, HomeLoad, Loading, Loaded, Start, Finish, Shutdown };

/// Base for a kind of play with rules of its own. The ordinary race does not need one: its rules are `GameFsm`.
class GameBase {
public:
    virtual ~GameBase() = default;

    virtual void OnLoad();
    virtual void OnStart() {}
    virtual void OnFinish(VyRace::GameFinish /*finish*/) {}
    virtual void OnShutdown() { _subscriptions.clear(); }
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

    VyRace::GameFinish GameFinish = VyRace::GameFinish::None;

protected:
    GameBase() = default;

    virtual void OnShowEntitySuccess(const ShowEntitySuccessEventArgs& /*event*/) {}
    virtual void OnShowEntityFailure(const ShowEntityFailureEventArgs& event);

private:
    std::vector<Subscription> _subscriptions;
};

}  // namespace rt::VyRace
