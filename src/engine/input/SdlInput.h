#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace rt {

/// Where the game's screen lies in its window.
struct SdlViewport {
    Vec2 WindowPoints{1};  ///< the window's size in the units of mouse events
    Vec2 WindowPixels{1};  ///< its drawable size, larger on a high-density display
    Vec2 Origin{0};        ///< the screen's bottom left corner, in pixels from the window's bottom left
};

/// Feeds a mouse, touch or keyboard event to Input. False for any other event.
bool TranslateSdlEvent(const SDL_Event& event, const SdlViewport& viewport);

}  // namespace rt
