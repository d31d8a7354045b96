#pragma once

#include "race/flow/entities/RaceDefaultEntityLogic.h"

namespace rt::VyRace {

/// The crown that floats over the leading car.
class CrownEntity : public RaceDefaultEntityLogic {
private:
    void OnLateUpdate() override;
};

}  // namespace rt::VyRace
