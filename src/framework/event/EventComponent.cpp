#include "framework/event/EventComponent.h"

#include <utility>

namespace rt {

void EventComponent::OnUpdate() {
    // What the handlers fire waits for the next frame, so two handlers that answer each other cannot hang the game.
    for (const auto& dispatch : std::exchange(_queue, {})) dispatch();
}

}  // namespace rt
