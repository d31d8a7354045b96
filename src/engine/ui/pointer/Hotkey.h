#pragma once

#include <string>
#include <vector>

#include "engine/render/Roster.h"
#include "engine/ui/UiComponent.h"

namespace rt {

/// Makes a key another finger on the middle of its node. Nothing happens while something else covers that spot.
class Hotkey : public UiComponent {
public:
    std::vector<std::string> Keys;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { _seat.Take(*this); }
    void OnDisable() override { _seat.Leave(); }

    Roster<Hotkey>::Seat _seat;
};

}  // namespace rt
