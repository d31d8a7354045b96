#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace rt {

/// Pointer ids are never negative. Fingers count up from FirstFingerId.
inline constexpr int MousePointerId = 0;
inline constexpr int FirstFingerId = 1;

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyRepeat, KeyUp, Text, Wheel };

    Kind Type = Kind::PointerMove;
    int PointerId = MousePointerId;
    Vec2 Position{0};    ///< screen pixels from the bottom left
    Vec2 Scroll{0};      ///< wheel notches, positive up and to the right
    std::string Text{};  ///< what was typed, or the key's name in lower case
};

/// Pointers, keys, typing and the wheel, whatever device or script they come from.
/// What is fed in takes effect at the start of the next frame, and then reads the same for that whole frame.
///
/// Keys go by the name on their cap, in any case: "A", "1", "Space", "Return", "Escape", "Backspace", "Left", "Up".
class Input {
public:
    static void PressPointer(int id, Vec2 position);
    static void MovePointer(int id, Vec2 position);
    static void ReleasePointer(int id);
    /// Pressing a key that is already down is a repeat, which only text inputs heed.
    static void PressKey(std::string_view name);
    static void ReleaseKey(std::string_view name);
    static void Type(std::string_view text);
    static void TurnWheel(Vec2 notches);
    /// For when the window loses focus and the releases would go elsewhere.
    static void ReleaseAll();

    static void BeginFrame();
    /// Forgets everything, for a fresh world.
    static void Reset();

    /// This frame's events, in order.
    static std::span<const InputEvent> Events();

    /// The primary pointer is the first one down, until it is up again; with none down, the last that moved.
    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();

    static bool IsKeyHeld(std::string_view name);
    static bool WasKeyPressed(std::string_view name);
    static bool WasKeyReleased(std::string_view name);

    /// The spelling that key events carry.
    static std::string KeyName(std::string_view name);
};

}  // namespace rt
