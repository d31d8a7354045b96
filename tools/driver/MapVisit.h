#pragma once

namespace rt::driver {

/// Sends the race's level flow from the build screen to the world map, a state that the game itself never enters.
void VisitMap();

}  // namespace rt::driver
