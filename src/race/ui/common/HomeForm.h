#pragma once

#include "race/ui/common/RaceFormBase.h"

namespace rt::VyRace {

/// A title card. Nothing opens it.
class HomeForm final : public RaceFormBase {};

}  // namespace rt::VyRace
