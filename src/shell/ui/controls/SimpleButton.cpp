/*
 * Follows the first finger that goes down and ignores the others until `_touchId` is empty again.
 * The finger is let go on release or, while a drag runs, at the drag's end.
 */
#include "shell/ui/controls/SimpleButton.h"

#include <utility>

namespace rt {

void SimpleButton::OnPointerDown(const PointerEvent& event) {
    if (_touchId) return;
    _touchId = event.PointerId;
    _down = true;
    OnClickDownEvent.Emit();
}

void SimpleButton::OnPointerUp(const PointerEvent& event) {
    if (_touchId == event.PointerId) Release();
}

void SimpleButton::OnPointerClick(const PointerEvent&) { OnClickCompletedEvent.Emit(); }

void SimpleButton::OnBeginDrag(const PointerEvent& event) {
    if (_touchId != event.PointerId) return;
    _drag = true;
    OnBeginDragEvent.Emit();
}

void SimpleButton::OnDrag(const PointerEvent& event) {
    if (_touchId == event.PointerId) OnInDragingEvent.Emit(event.Position);
}

void SimpleButton::OnEndDrag(const PointerEvent& event) {
    if (_touchId == event.PointerId) EndDrag();
}

void SimpleButton::OnDisable() {
    Release();
    EndDrag();
}

void SimpleButton::Release() {
    // During a drag the id must outlive the release, or the `OnEndDrag` that follows would not
    // match and the drag's end would go unreported.
    if (!_drag) _touchId.reset();
    // The flag is cleared before the event goes out, so a handler that leads back here does not
    // emit it twice.
    if (std::exchange(_down, false)) OnClickUpEvent.Emit();
}

void SimpleButton::EndDrag() {
    _touchId.reset();
    if (std::exchange(_drag, false)) OnEndDragEvent.Emit();
}

}  // namespace rt
