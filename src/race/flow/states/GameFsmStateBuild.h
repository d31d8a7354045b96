#pragma once

#include <optional>

#include "framework/ui/UIEvents.h"
#include "race/flow/RaceEvents.h"
#include "race/flow/states/GameFsmStateBase.h"

namespace rt::VyRace {

/// The player builds the car: a layout is put on the board, and the build screen is open until a valid car is started.
class GameFsmStateBuild : public GameFsmStateBase {
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnLeave() override;

    void OpenUIFormSuccessEvent(const OpenUIFormSuccessEventArgs& event);
    void StartGuideOfLevel() const;
    void OnStartEvent();
    void OnSwitchCarport(const BuildFormSwitchCarportEventArgs& event);

    bool _readyToStart = false;
    std::optional<int> _buildFormId;
    int nowShowUILevel = 0;
};

}  // namespace rt::VyRace
