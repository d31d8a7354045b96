#pragma once

#include "race/ui/common/RaceFormBase.h"

namespace rt {
class VyButton;
}  // namespace rt

namespace rt::VyRace {

/// Tells the player that tuning has become available.
class UnlockSystemForm final : public RaceFormBase {
private:
    void OnInit(const std::any& userData) override;
    void OnClickBtnSure() { Close(); }

    Handle<VyButton> btnSure;
};

}  // namespace rt::VyRace
