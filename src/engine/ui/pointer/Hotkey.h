#pragma once

#include <string>
#include <vector>

#include "engine/render/components/Roster.h"
#include "engine/ui/UiComponent.h"

namespace rt {

/// Makes a key another finger on the middle of its node. Nothing happens while something else covers that spot.
class Hotkey : public UiComponent {
public:
    std::vector<std::string> Keys;
    /// A key that is already down presses it as soon as it can be reached, as when a driver waits for the lights.
    bool IsPedal = false;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { _seat.Take(*this); }
    void OnDisable() override { _seat.Leave(); }

    Roster<Hotkey>::Seat _seat;
};

}  // namespace rt
