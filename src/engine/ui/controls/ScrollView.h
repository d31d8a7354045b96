#pragma once

#include <optional>

#include "engine/ui/UiComponent.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rt {

/// Moves its content within a viewport, by dragging (it coasts, and springs back from the ends) and by the wheel.
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
public:
    bool Horizontal = false, Vertical = true;
    Handle<RectTransform> Content;  ///< a child of the viewport

    void Describe(Fields& fields) override;

    /// The content's parent, which usually has a Clip.
    RectTransform& Viewport() const;

    /// 0 shows the left or the bottom end, 1 the right or the top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    void StopMovement() { _velocity = Vec2(0); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    /// Every move of the content goes through here.
    virtual void SetContentAnchoredPosition(Vec2 position);

    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// The anchored positions between which the content leaves no gap in the viewport.
    Rect Travel() const;
    void MoveTo(Vec2 position);
    void SetNormalizedPosition(int axis, float position);

    std::optional<int> _pointerId;
    Vec2 _grabOffset{0};  ///< from the pointer to the content, in the viewport's space
    Vec2 _lastPosition{0};
    Vec2 _velocity{0};  ///< canvas units per second
};

}  // namespace rt
