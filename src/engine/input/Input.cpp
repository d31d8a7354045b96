/*
 * Turns input fed in at any moment into a state that holds still for a frame. The feeding methods
 * append to Queue and keep FedPointers and FedKeys, which run ahead of the game and pair presses
 * with releases. BeginFrame moves events from Queue to Events and applies each one to the frame's
 * pointers and keys. An event that must wait holds back all those behind it, which keeps their
 * order. The queries read the frame's side alone, so a press shows after the next BeginFrame at
 * the earliest.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace rt {
namespace {

using Kind = InputEvent::Kind;

struct InputState {
    // As fed in, ahead of the game.
    std::deque<InputEvent> Queue;
    // The last position fed for each pointer that is down; ReleasePointer is given none and takes
    // it from here.
    std::map<int, Vec2> FedPointers;
    std::set<std::string> FedKeys;

    // As the current frame sees it.
    std::vector<InputEvent> Events;
    std::set<int> Pointers;
    std::set<std::string> Keys;
    std::optional<int> Primary;
    Vec2 Position{0};
    bool Pressed = false, Released = false;
};

InputState state;

/// Code that polls would miss a tap that began and ended within a frame, so the primary pointer changes once a frame.
bool MustWaitForNextFrame(const InputEvent& event) {
    // A press after the primary's release waits, so Pressed and Released are never both set in one
    // frame.
    if (event.Type == Kind::PointerDown) return state.Released;
    return state.Pressed && state.Primary == event.PointerId;
}

void Apply(InputEvent& event) {
    switch (event.Type) {
        case Kind::PointerDown:
            // A finger that lands while another is held does not become primary, not even once the
            // first lifts: all must be up first.
            if (state.Pointers.empty()) {
                state.Primary = event.PointerId;
                state.Position = event.Position;
                state.Pressed = true;
            }
            state.Pointers.insert(event.PointerId);
            break;
        case Kind::PointerMove:
            // With nothing held, a move is a hover. In the frame of a release it is ignored, so
            // Position stays where the pointer let go.
            if (state.Primary == event.PointerId || (state.Pointers.empty() && !state.Released)) state.Position = event.Position;
            break;
        case Kind::PointerUp:
            state.Pointers.erase(event.PointerId);
            if (state.Primary == event.PointerId) {
                state.Primary.reset();
                state.Released = true;
            }
            break;
        case Kind::KeyDown: state.Keys.insert(event.Text); break;
        case Kind::KeyUp: state.Keys.erase(event.Text); break;
        // The wheel is fed without a place and takes the pointer's at this point in the order.
        case Kind::Wheel: event.Position = state.Position; break;
        case Kind::KeyRepeat:
        case Kind::Text: break;
    }
}

bool Happened(Kind kind, std::string_view name) {
    const std::string key = Input::KeyName(name);
    // Searches the events rather than Keys, so a key tapped within one frame reads as both pressed
    // and released, though not as held.
    return std::ranges::any_of(state.Events, [&](const InputEvent& event) { return event.Type == kind && event.Text == key; });
}

}  // namespace

void Input::PressPointer(int id, Vec2 position) {
    // Ends an earlier press of the same id, so that each down gets its own up; it does nothing if
    // the id is not held.
    ReleasePointer(id);
    state.FedPointers[id] = position;
    state.Queue.push_back({.Type = Kind::PointerDown, .PointerId = id, .Position = position});
}

void Input::MovePointer(int id, Vec2 position) {
    // A pointer that is not held is still queued as moving, but is not remembered here.
    if (const auto held = state.FedPointers.find(id); held != state.FedPointers.end()) held->second = position;
    state.Queue.push_back({.Type = Kind::PointerMove, .PointerId = id, .Position = position});
}

void Input::ReleasePointer(int id) {
    // Extracting forgets the id, so a second release queues nothing.
    if (const auto held = state.FedPointers.extract(id))
        state.Queue.push_back({.Type = Kind::PointerUp, .PointerId = id, .Position = held.mapped()});
}

void Input::PressKey(std::string_view name) {
    // For a key already down, insert returns the entry it has: pressing "A" twice queues KeyDown
    // and then KeyRepeat, both with "a".
    const auto [key, isNew] = state.FedKeys.insert(KeyName(name));
    state.Queue.push_back({.Type = isNew ? Kind::KeyDown : Kind::KeyRepeat, .Text = *key});
}

void Input::ReleaseKey(std::string_view name) {
    if (const auto key = state.FedKeys.extract(KeyName(name))) state.Queue.push_back({.Type = Kind::KeyUp, .Text = key.value()});
}

void Input::Type(std::string_view text) { state.Queue.push_back({.Type = Kind::Text, .Text = std::string(text)}); }

void Input::TurnWheel(Vec2 notches) { state.Queue.push_back({.Type = Kind::Wheel, .Scroll = notches}); }

// Each release removes its entry, which ends the loops. The game sees the releases once BeginFrame
// has applied them.
void Input::ReleaseAll() {
    while (!state.FedPointers.empty()) ReleasePointer(state.FedPointers.begin()->first);
    while (!state.FedKeys.empty()) ReleaseKey(*state.FedKeys.begin());
}

void Input::BeginFrame() {
    state.Events.clear();
    // Cleared before the loop, which reads them to decide what waits. A quick double tap thus
    // spreads over four frames: press, release, press, release.
    state.Pressed = state.Released = false;
    while (!state.Queue.empty() && !MustWaitForNextFrame(state.Queue.front())) {
        // Stored first and applied in place, so that what Apply writes into the event shows in
        // Events.
        Apply(state.Events.emplace_back(std::move(state.Queue.front())));
        state.Queue.pop_front();
    }
}

// Drops what is held and queued without sending any releases.
void Input::Reset() { state = {}; }

// The span holds until the next BeginFrame or Reset.
std::span<const InputEvent> Input::Events() { return state.Events; }

Vec2 Input::PointerPosition() { return state.Position; }
// False once the primary is up, even if other fingers are still down.
bool Input::IsPointerHeld() { return state.Primary.has_value(); }
bool Input::WasPointerPressed() { return state.Pressed; }
bool Input::WasPointerReleased() { return state.Released; }

bool Input::IsKeyHeld(std::string_view name) { return state.Keys.contains(KeyName(name)); }
bool Input::WasKeyPressed(std::string_view name) { return Happened(Kind::KeyDown, name); }
bool Input::WasKeyReleased(std::string_view name) { return Happened(Kind::KeyUp, name); }

std::string Input::KeyName(std::string_view name) {
    std::string lower(name);
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

}  // namespace rt
