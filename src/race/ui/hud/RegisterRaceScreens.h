#pragma once

namespace rt::VyRace {

/// The screens from the match to the result.
void RegisterRaceScreens();

}  // namespace rt::VyRace
