/*
 * Turns input events into calls on the handlers of nodes. Press finds the targets and stores a
 * touch under the pointer's id, Move may turn it into a drag, and Release takes it out and ends
 * it. Keys go the same way, with pointer ids of their own and the middle of a hotkey's node as
 * their position. Targets are held as handles, since a handler may destroy nodes between two
 * events.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include <algorithm>
#include <ranges>

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/pointer/Hotkey.h"
#include "engine/ui/pointer/SceneRaycaster.h"

namespace rt {
namespace {

// PressPedals tells keys from other pointers by this bound, so those must stay below it.
constexpr int FirstKeyPointerId = 1000;

Node* NodeAt(Vec2 point) {
    // UI covers the scene: raycasters are asked only if no graphic is hit, the last in the roster
    // first.
    if (const Graphic* graphic = Ui::HitTest(point)) return &graphic->GetNode();
    for (const SceneRaycaster* raycaster : Roster<SceneRaycaster>::Copy() | std::views::reverse)
        if (Node* node = raycaster->Cast(point)) return node;
    return nullptr;
}

/// A handler may add, disable or destroy its neighbours.
template <class THandler, class TArgument>
void Send(const Handle<Node>& node, void (THandler::*operation)(TArgument), const std::remove_reference_t<TArgument>& argument) {
    if (!node) return;
    // The handles are gathered before the first call, since a handler may change the node's
    // component list. Each is checked again just before its turn, so one that has been disabled or
    // destroyed meanwhile is passed over.
    std::vector<Handle<Component>> components;
    for (const auto& component : node->Components()) components.emplace_back(component.get());
    for (const Handle<Component>& component : components)
        if (auto* handler = dynamic_cast<THandler*>(component.Get()); handler && component->IsLive()) (handler->*operation)(argument);
}

float DragThresholdOf(const Node& node) {
    for (const auto& component : node.Components())
        if (const auto* handler = dynamic_cast<const DragHandler*>(component.get())) return handler->DragThreshold();
    // At 0 the first movement starts the drag.
    return 0;
}

}  // namespace

void PointerRouter::Route(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.Type) {
        case Kind::PointerDown: Press(event.PointerId, event.Position); break;
        case Kind::PointerMove: Move(event.PointerId, event.Position); break;
        case Kind::PointerUp: Release(event.PointerId); break;
        case Kind::KeyDown: PressKey(event.Text); break;
        case Kind::KeyUp: ReleaseKey(event.Text); break;
        case Kind::Wheel: Send(FindHandlerNode<WheelHandler>(NodeAt(event.Position)), &WheelHandler::OnWheel, event.Scroll); break;
        // A held key presses once, so its repeats are ignored.
        case Kind::KeyRepeat:
        case Kind::Text: break;
    }
}

void PointerRouter::Press(int id, Vec2 position) {
    Node* hit = NodeAt(position);
    Node* target = FindHandlerNode<PointerHandler>(hit);
    // The two targets are sought separately and may differ: a press on a button inside a draggable
    // list has the button as PressTarget and the list as DragTarget. A press on nothing is stored
    // too, with empty targets.
    const Touch& touch = _touches[id] = {{id, position, position, Vec2(0), hit}, target, FindHandlerNode<DragHandler>(hit)};
    // Editing ends before the new target hears of the press, and also if nothing was hit.
    if (TextInput* editing = TextInput::Focused(); editing && &editing->GetNode() != target) editing->EndEdit();
    Send(touch.PressTarget, &PointerHandler::OnPointerDown, touch.Event);
}

void PointerRouter::Move(int id, Vec2 position) {
    const auto found = _touches.find(id);
    if (found == _touches.end() || found->second.Event.Position == position) return;
    Touch& touch = found->second;
    touch.Event.Delta = position - touch.Event.Position;
    touch.Event.Position = position;
    if (!touch.DragTarget) return;

    if (!touch.IsDragging) {
        // Measured from the press, not from the last move. With a threshold of 10, moving 6 pixels
        // does nothing yet; at 12 both OnBeginDrag and the first OnDrag are sent.
        if (glm::distance(position, touch.Event.PressPosition) < DragThresholdOf(*touch.DragTarget)) return;
        touch.IsDragging = true;
        if (touch.PressTarget.Get() != touch.DragTarget.Get())
            Send(std::exchange(touch.PressTarget, {}), &PointerHandler::OnPointerUp, touch.Event);
        Send(touch.DragTarget, &DragHandler::OnBeginDrag, touch.Event);
    }
    Send(touch.DragTarget, &DragHandler::OnDrag, touch.Event);
}

void PointerRouter::Release(int id) {
    // Takes the touch out of the map before any handler runs; the entry keeps it alive until the
    // end of this method.
    const auto entry = _touches.extract(id);
    if (!entry) return;
    const Touch& touch = entry.mapped();
    // Decided before OnPointerUp, whose handlers may move or hide what lies under the pointer.
    const bool isClick = touch.PressTarget && FindHandlerNode<PointerHandler>(NodeAt(touch.Event.Position)) == touch.PressTarget.Get();
    Send(touch.PressTarget, &PointerHandler::OnPointerUp, touch.Event);
    if (isClick) Send(touch.PressTarget, &PointerHandler::OnPointerClick, touch.Event);
    if (touch.IsDragging) Send(touch.DragTarget, &DragHandler::OnEndDrag, touch.Event);
}

int PointerRouter::PointerIdOf(const std::string& key) {
    // A key keeps its number for good: the first gets 1000, the next 1001.
    return _keyPointerIds.try_emplace(key, FirstKeyPointerId + int(_keyPointerIds.size())).first->second;
}

bool PointerRouter::PressWithKey(const Hotkey& hotkey, const std::string& key) {
    const Vec2 middle = hotkey.Frame().ScreenRect().Center();
    const Graphic* hit = Ui::HitTest(middle);
    // A hit on a child of the hotkey's node counts as well; anything else is covering the spot.
    if (!hit || !hit->GetNode().IsWithin(hotkey.GetNode())) return false;
    Press(PointerIdOf(key), middle);
    return true;
}

void PointerRouter::PressKey(const std::string& key) {
    // Later hotkeys come first. One that is covered lets the next with the same key try.
    for (const Hotkey* hotkey : Roster<Hotkey>::Copy() | std::views::reverse) {
        const bool isItsKey = std::ranges::count(hotkey->Keys, key, Input::KeyName) > 0;
        if (isItsKey && PressWithKey(*hotkey, key)) return;
    }
}

void PointerRouter::PressPedals() {
    // A pedal that is hidden under a held key has to be pressed anew when it returns.
    std::erase_if(_touches, [](const auto& entry) {
        const auto& [id, touch] = entry;
        // Forgets key touches whose target is gone or inactive, without an OnPointerUp. The key
        // then counts as not pressing anything, which the check below needs before it presses
        // again.
        return id >= FirstKeyPointerId && !(touch.PressTarget && touch.PressTarget->IsActive());
    });
    for (const Hotkey* hotkey : Roster<Hotkey>::Members()) {
        if (!hotkey->IsPedal) continue;
        for (const std::string& name : hotkey->Keys) {
            const std::string key = Input::KeyName(name);
            // A press may change the roster, so any other pedal waits for the next frame.
            if (Input::IsKeyHeld(key) && !_touches.contains(PointerIdOf(key)) && PressWithKey(*hotkey, key)) return;
        }
    }
}

void PointerRouter::ReleaseKey(const std::string& key) {
    // The key may have no touch any more, and then Release does nothing.
    if (const auto found = _keyPointerIds.find(key); found != _keyPointerIds.end()) Release(found->second);
}

}  // namespace rt
