#pragma once

namespace rt::VyRace {

/// All that a level's scene may carry.
void RegisterLevelItems();

}  // namespace rt::VyRace
