/*
 * Turns SDL's mouse, touch, key and text events into calls on Input. Positions pass through
 * ToScreen, which changes SDL's top-left window coordinates into screen pixels measured from the
 * bottom left. The mouse keeps one fixed pointer id, while a finger gets one when it goes down and
 * gives it back when it lifts, so the id table has to outlive a single event.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/input/Input.h"

namespace rt {
namespace {

/// `fraction` runs from 0 to 1 across the window, from its top left.
Vec2 ToScreen(Vec2 fraction, const SdlViewport& viewport) {
    // In a window of 200 by 100 pixels with its origin at (20, 0), the fraction (0.5, 0.25) flips
    // to (0.5, 0.75), scales to (100, 75) and ends as (80, 75).
    return Vec2(fraction.x, 1 - fraction.y) * viewport.WindowPixels - viewport.Origin;
}

Vec2 MouseToScreen(int x, int y, const SdlViewport& viewport) { return ToScreen(Vec2(x, y) / viewport.WindowPoints, viewport); }

void TranslateFinger(const SDL_TouchFingerEvent& touch, const SdlViewport& viewport) {
    static std::map<SDL_FingerID, int> ids;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad already moves the mouse

    const Vec2 position = ToScreen({touch.x, touch.y}, viewport);
    if (touch.type == SDL_FINGERDOWN) {
        // Takes the lowest id that no finger holds. With two fingers down and the first one
        // lifted, the next finger gets FirstFingerId again.
        int id = FirstFingerId;
        while (std::ranges::any_of(ids, [id](const auto& finger) { return finger.second == id; })) ++id;
        // If the finger is already in the table, emplace keeps its entry, so a repeated press uses
        // the same pointer id.
        Input::PressPointer(ids.emplace(touch.fingerId, id).first->second, position);
    } else if (const auto finger = ids.find(touch.fingerId); finger != ids.end()) {
        Input::MovePointer(finger->second, position);
        // Extracting the entry frees the id for the next finger.
        if (touch.type == SDL_FINGERUP) Input::ReleasePointer(ids.extract(finger).mapped());
    }
}

void TranslateButton(const SDL_MouseButtonEvent& button, const SdlViewport& viewport) {
    // SDL also reports touches as mouse events under this id. Letting them through would press a
    // second pointer for the same finger.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MouseToScreen(button.x, button.y, viewport);
    if (button.state == SDL_PRESSED) return Input::PressPointer(MousePointerId, position);
    Input::MovePointer(MousePointerId, position);
    Input::ReleasePointer(MousePointerId);
}

}  // namespace

bool TranslateSdlEvent(const SDL_Event& event, const SdlViewport& viewport) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateButton(event.button, viewport); return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::MovePointer(MousePointerId, MouseToScreen(event.motion.x, event.motion.y, viewport));
            return true;
        case SDL_MOUSEWHEEL: Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateFinger(event.tfinger, viewport); return true;
        case SDL_KEYDOWN: Input::PressKey(SDL_GetKeyName(event.key.keysym.sym)); return true;
        case SDL_KEYUP: Input::ReleaseKey(SDL_GetKeyName(event.key.keysym.sym)); return true;
        case SDL_TEXTINPUT: Input::Type(event.text.text); return true;
        case SDL_WINDOWEVENT:
            // A key or button let go while another window has the focus may never be reported
            // here, so everything is released now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::ReleaseAll();
            return false;
        default: return false;
    }
}

}  // namespace rt
