#pragma once

namespace rt::VyRace {

/// Lets data name the build screen, the block details, the store and the small forms, with their widgets.
void RegisterBuildScreens();

}  // namespace rt::VyRace
