#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rt {

class Hotkey;
struct InputEvent;

/// The nearest active node at or above `node` with an enabled component that is a THandler.
template <class THandler>
Node* FindHandlerNode(Node* node) {
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (component->IsLive() && dynamic_cast<const THandler*>(component.get())) return node;
    return nullptr;
}

/// Follows each pointer from press to release, and tells the handlers of what it pressed.
class PointerRouter {
public:
    void Route(const InputEvent& event);
    /// Lets held keys press the pedals that have come within reach.
    void PressPedals();

private:
    struct Touch {
        PointerEvent Event;
        Handle<Node> PressTarget, DragTarget;
        bool IsDragging = false;
    };

    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id);
    bool PressWithKey(const Hotkey& hotkey, const std::string& key);
    int PointerIdOf(const std::string& key);
    void PressKey(const std::string& key);
    void ReleaseKey(const std::string& key);

    std::map<int, Touch> _touches;
    std::map<std::string, int> _keyPointerIds;
};

}  // namespace rt
