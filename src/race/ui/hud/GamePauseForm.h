#pragma once

#include "race/ui/common/RaceFormBase.h"

namespace rt {
class Button;
}

namespace rt::VyRace {

/// Stops the game's time until the player goes on or gives the race up.
class GamePauseForm final : public RaceFormBase {
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown) override;
    void OnClickBtnContinue();
    void OnClickBtnFinish();

    Handle<Button> _btnContinue;
    Handle<Button> _btnFinish;
};

}  // namespace rt::VyRace
