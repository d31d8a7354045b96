#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

#include "engine/core/runtime/Time.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/Ui.h"

namespace rt {
namespace {

constexpr float Friction = 2.5f;       // per second, while coasting
constexpr float SpringRate = 14;       // per second, back from beyond an end
constexpr float VelocityRate = 25;     // per second, at which the speed follows the pointer's
constexpr float OverpullShare = 0.3f;  // of the pointer's travel beyond an end
constexpr float RestSpeed = 5;         // canvas units per second
constexpr float RestDistance = 0.5f;   // canvas units
constexpr float WheelStep = 140;       // canvas units a notch

Vec2 Within(Vec2 position, const Rect& travel) { return glm::clamp(position, travel.Min, travel.Max); }

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("Horizontal", Horizontal);
    fields("Vertical", Vertical);
    fields("Content", Content);
}

RectTransform& ScrollView::Viewport() const {
    RectTransform* parent = Content ? Content->ParentFrame() : nullptr;
    return parent ? *parent : Frame();
}

Rect ScrollView::Travel() const {
    const Rect view = Viewport().LocalRect(), content = Content->LocalRect();
    const Vec2 anchor = glm::mix(view.Min, view.Max, glm::mix(Content->AnchorMin(), Content->AnchorMax(), Content->Pivot()));
    const Vec2 spare = glm::max(view.Size() - content.Size(), Vec2(0));  // short content rests on its pivot's side
    const Vec2 max = view.Min + spare * Content->Pivot() - content.Min - anchor;
    return {max - glm::max(content.Size() - view.Size(), Vec2(0)), max};
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 result(0, 1);
    if (!Content) return result;
    const Rect travel = Travel();
    for (const int axis : {0, 1})
        if (travel.Size()[axis] > 0) result[axis] = (travel.Max - Content->AnchoredPosition())[axis] / travel.Size()[axis];
    return result;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!Content) return;
    Ui::Layout();  // items may just have been added
    const Rect travel = Travel();
    Vec2 target = Content->AnchoredPosition();
    target[axis] = glm::mix(travel.Max[axis], travel.Min[axis], position);
    _velocity[axis] = 0;
    MoveTo(target);
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) { Content->SetAnchoredPosition(position); }

void ScrollView::MoveTo(Vec2 position) {
    const Vec2 current = Content->AnchoredPosition();
    const Vec2 target(Horizontal ? position.x : current.x, Vertical ? position.y : current.y);
    if (target != current) SetContentAnchoredPosition(target);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const auto point = Viewport().ScreenToLocal(event.Position);
    if (!Content || !point) return;
    _pointerId = event.PointerId;
    _lastPosition = Content->AnchoredPosition();
    _grabOffset = _lastPosition - *point;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto point = Viewport().ScreenToLocal(event.Position);
    if (!Content || !point || _pointerId != event.PointerId) return;
    const Vec2 wanted = *point + _grabOffset;
    MoveTo(glm::mix(Within(wanted, Travel()), wanted, OverpullShare));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_pointerId == event.PointerId) _pointerId.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    if (!Content) return;
    if (!Vertical) notches.x -= notches.y;
    StopMovement();
    MoveTo(Within(Content->AnchoredPosition() - notches * WheelStep, Travel()));
}

void ScrollView::OnDisable() {
    _pointerId.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float dt = Time::UnscaledDelta();
    if (!Content || dt <= 0) return;
    Vec2 position = Content->AnchoredPosition();
    if (_pointerId) {
        _velocity = glm::mix((position - std::exchange(_lastPosition, position)) / dt, _velocity, std::exp(-VelocityRate * dt));
        return;
    }

    const Vec2 rest = Within(position, Travel());
    for (const int axis : {0, 1}) {
        const float overshoot = position[axis] - rest[axis];
        _velocity[axis] *= std::exp(-(overshoot == 0 ? Friction : 2 * SpringRate) * dt);
        if (std::abs(_velocity[axis]) < RestSpeed) _velocity[axis] = 0;
        position[axis] =
            rest[axis] + _velocity[axis] * dt + (std::abs(overshoot) < RestDistance ? 0 : overshoot * std::exp(-SpringRate * dt));
    }
    MoveTo(position);
}

}  // namespace rt
