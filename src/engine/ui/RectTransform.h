#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Alignment.h"

namespace rt {

/// A node's rectangle, anchored in the nearest rectangle above it. Lengths are canvas units, x right and y up.
///
/// The node's origin is the pivot, so moving, turning and scaling the node does the same to the rectangle, and the anchored
/// position follows. A rectangle that was given no anchor and no size fills its parent.
class RectTransform : public Component {
public:
    void Describe(Fields& fields) override;

    /// Anchors and pivot are fractions: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// These two keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// Of the pivot, from its anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The size, less the distance between the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// The actual size; setting it keeps the anchors.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// Makes it cover its parent exactly.
    void Stretch();

    /// In the node's own space.
    Rect LocalRect() const;
    /// The rectangle it is anchored in, if any.
    RectTransform* ParentFrame() const;

    // Screen points are pixels from the bottom left.
    Vec2 LocalToScreen(Vec2 point) const;
    /// None while the node is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 point) const;
    Vec2 ScreenPosition() const { return LocalToScreen(Vec2(0)); }
    /// The upright box around the rectangle.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 point) const;

    // These belong to the rectangle, not to its node: `Tween::KillAll(rectangle)` ends them.
    Tween TweenAnchoredPosition(Vec2 to, float seconds);
    Tween TweenAnchoredX(float to, float seconds);
    Tween TweenAnchoredY(float to, float seconds);
    Tween TweenSizeDelta(Vec2 to, float seconds);

private:
    void OnCreate() override;
    void OnParentChanged(Keep keep) override;

    void ReadMargins(Fields& fields);
    const Rect& ParentRect() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Reshape(Vec2 anchoredPosition);
    static void PlaceChildren(const Node& node, const Rect& rect);

    Vec2 _anchorMin{0}, _anchorMax{1}, _pivot{0.5f};
    Vec2 _anchoredPosition{0}, _sizeDelta{0};
    Vec2 _placedAt{0};  ///< the local position last given to the node; any other means that somebody has moved it since
    mutable std::optional<Rect> _parentRect;
};

/// The upright box around a transformed rectangle.
Rect BoxAround(const Rect& rect, const Mat4& transform);

}  // namespace rt
