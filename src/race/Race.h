#pragma once

namespace rt::VyRace {

/// Makes the race mode known: its components, assets, tables and procedures, and the mode itself.
void RegisterRace();

}  // namespace rt::VyRace
