#pragma once

#include "engine/core/Signal.h"
#include "race/ui/common/RaceFormBase.h"

namespace rt {
class Graphic;
class VyButton;
}  // namespace rt

namespace rt::VyRace {

/// What lies over the world map: the way back, and a haze that thickens as the camera travels.
class MapForm final : public RaceFormBase {
public:
    Signal<> BackEvent;

    void SetMaskAlpha(float alpha);

private:
    void OnInit(const std::any& userData) override;
    void OnBackClick() { BackEvent.Emit(); }

    Handle<VyButton> _backBtn;
    Handle<Graphic> _mask;
};

}  // namespace rt::VyRace
