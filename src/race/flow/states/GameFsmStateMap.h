#pragma once

#include <optional>

#include "race/flow/states/GameFsmStateBase.h"

namespace rt::VyRace {

class MapForm;

/// Shows the world map in place of the build screen, until its back button is tapped. `GameFsm` does not hold it.
class GameFsmStateMap : public GameFsmStateBase {
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnLeave() override;
    void OpenMap();

    std::optional<int> _mapFormId;
    Handle<MapForm> _mapForm;
    bool _wantsBack = false;
};

}  // namespace rt::VyRace
