#pragma once

namespace rt::VyRace {

/// Lets data name the race record's component and the settings' access point, and tables their row classes.
void RegisterRaceData();

}  // namespace rt::VyRace
