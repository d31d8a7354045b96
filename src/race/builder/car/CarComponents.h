#pragma once

namespace rt::VyRace {

/// Makes the components of cars and of their blocks known to templates.
void RegisterCarComponents();

}  // namespace rt::VyRace
