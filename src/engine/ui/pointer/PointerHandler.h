#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rt {

class Node;

struct PointerEvent {
    int PointerId = 0;       ///< never negative
    Vec2 Position{0};        ///< screen pixels from the bottom left
    Vec2 PressPosition{0};   ///< where the pointer went down
    Vec2 Delta{0};           ///< since the last drag event
    Handle<Node> Pressed{};  ///< the node of the graphic or collider that it went down on
};

// A component derives from these beside its base class. An event goes to the nearest node at or above the hit that has such a
// component enabled, and there to all of them. A component that has been disabled since the press hears no more of it.

/// On release the order is up, click, end of drag.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then. Comes early, and without a click, if another node takes the drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Only if the pointer is released over this node.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Pixels that a pointer travels before its press becomes a drag.
    virtual float DragThreshold() const { return 10; }

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive is up and to the right.
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace rt
