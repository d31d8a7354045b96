#pragma once

namespace rt::VyRace {

/// Queued when the player has chosen a skin.
struct UIBlockDetailSystemDataChangedEvent {};

}  // namespace rt::VyRace
