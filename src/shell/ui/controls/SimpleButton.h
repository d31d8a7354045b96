#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rt {

/// A bare touch area that follows one finger at a time. Being disabled ends a press as a release would.
class SimpleButton : public Component, public PointerHandler, public DragHandler {
public:
    Signal<> OnBeginDragEvent;
    Signal<> OnEndDragEvent;
    Signal<Vec2> OnInDragingEvent;  ///< screen pixels
    Signal<> OnClickDownEvent;
    Signal<> OnClickUpEvent;
    Signal<> OnClickCompletedEvent;  ///< for any finger

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void Release();
    void EndDrag();

    std::optional<int> _touchId;
    bool _down = false;
    bool _drag = false;
};

}  // namespace rt
