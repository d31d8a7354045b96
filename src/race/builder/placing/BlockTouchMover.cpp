/*
 * Follows one pointer from press to release, moving the node at its own depth before the camera;
 * the offset taken at the press keeps it from jumping.
 */
#include "race/builder/placing/BlockTouchMover.h"

#include "engine/render/components/Camera.h"
#include "engine/scene/Node.h"

namespace rt::VyRace {

void BlockTouchMover::OnPointerDown(const PointerEvent& event) {
    if (_pointerId) return;
    _pointerId = event.PointerId;
    _offsetOfMouseOnDown = GetNode().Position() - WorldPointUnder(event.Position);
    if (Delegate) Delegate->OnMoveBegin();
}

void BlockTouchMover::OnDrag(const PointerEvent& event) {
    if (_pointerId == event.PointerId) GetNode().SetPosition(WorldPointUnder(event.Position) + _offsetOfMouseOnDown);
}

void BlockTouchMover::OnPointerUp(const PointerEvent& event) {
    if (_pointerId != event.PointerId) return;
    // Applies the last position while the id is still set, since `OnDrag` ignores any pointer but
    // the held one.
    OnDrag(event);
    _pointerId.reset();
    if (Delegate) Delegate->OnMoveDone();
}

Vec3 BlockTouchMover::WorldPointUnder(Vec2 screenPoint) const {
    const Vec3 position = GetNode().Position();
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorldPoint({screenPoint, camera->WorldToScreenPoint(position).z}) : position;
}

}  // namespace rt::VyRace
