#pragma once

#include "shell/entity/UniversalEntityLogic.h"

namespace rt::VyRace {

/// Base of every race entity.
class RaceDefaultEntityLogic : public UniversalEntityLogic {};

/// A player without a car; it does nothing.
class PlayerEntity : public RaceDefaultEntityLogic {};

}  // namespace rt::VyRace
