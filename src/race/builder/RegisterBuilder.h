#pragma once

namespace rt::VyRace {

/// Lets data name the block configurations and the components of the board and its blocks.
void RegisterBuilder();

}  // namespace rt::VyRace
