/*
 * Keeps a node's local position in step with its anchors, pivot, offset and size. The size is the
 * anchors' span in the parent rectangle plus the size delta, and the node sits at its anchor point
 * plus the anchored position. Changes of shape go through Reshape, which places the node and hands
 * its new rectangle down to the descendants, where it is cached. The last position given to the
 * node is remembered, so that a move made directly on the node is noticed and taken over as the
 * new offset.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/Canvas.h"

namespace rt {
namespace {

constexpr float SmallestArea = 1e-10f;  // square pixels per square unit

/// The first nine are those of Alignment.
enum class AnchorPreset {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopStretch,
    MiddleStretch,
    BottomStretch,
    LeftStretch,
    CenterStretch,
    RightStretch,
    Stretch
};

Rect AnchorsOf(AnchorPreset preset) {
    switch (preset) {
        case AnchorPreset::TopStretch: return {{0, 1}, {1, 1}};
        case AnchorPreset::MiddleStretch: return {{0, 0.5f}, {1, 0.5f}};
        case AnchorPreset::BottomStretch: return {{0, 0}, {1, 0}};
        case AnchorPreset::LeftStretch: return {{0, 0}, {0, 1}};
        case AnchorPreset::CenterStretch: return {{0.5f, 0}, {0.5f, 1}};
        case AnchorPreset::RightStretch: return {{1, 0}, {1, 1}};
        case AnchorPreset::Stretch: return {{0, 0}, {1, 1}};
        // The cast relies on both enums having their first nine values in the same order. Min and
        // max are equal here, so the anchor is a point: TopRight is index 2 and gives (1, 1) for
        // both.
        default: return {ToFraction(static_cast<Alignment>(preset)), ToFraction(static_cast<Alignment>(preset))};
    }
}

}  // namespace

void RectTransform::Describe(Fields& fields) {
    if (fields.IsReading()) {
        // The preset only supplies defaults; AnchorMin and AnchorMax are read after it and can
        // replace it.
        AnchorPreset preset = fields.Has("Size") ? AnchorPreset::Center : AnchorPreset::Stretch;
        fields("Anchor", preset);
        _anchorMin = AnchorsOf(preset).Min;
        _anchorMax = AnchorsOf(preset).Max;
    }
    fields("AnchorMin", _anchorMin);
    fields("AnchorMax", _anchorMax);
    fields("Pivot", _pivot);
    fields("Position", _anchoredPosition);
    fields("Size", _sizeDelta);
    // Margins build on the anchors, pivot and position, so they are read last. PlacedAt is
    // described only when not reading.
    if (fields.IsReading()) return ReadMargins(fields);
    fields("PlacedAt", _placedAt);
}

void RectTransform::ReadMargins(Fields& fields) {
    Insets margins;
    fields("Margins", margins);
    for (const int axis : {0, 1}) {
        // Margins count only on an axis whose anchors lie apart. On such an axis they replace any
        // size that was read, even when they are zero.
        if (_anchorMin[axis] == _anchorMax[axis]) continue;
        _sizeDelta[axis] = -margins.Total()[axis];
        // The offset depends on the pivot: left 10 and right 30 with a pivot of 0.5 give a size
        // delta of -40 and a shift of -10, which leaves 10 free on the left and 30 on the right.
        _anchoredPosition[axis] += glm::mix(margins.BottomLeft(), -margins.TopRight(), _pivot)[axis];
    }
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = GetNode().LocalPosition();
    // While the node is where it was last placed, the stored offset is returned, which spares it
    // the rounding of a recalculation. Otherwise the node was moved directly and the offset
    // follows from where it is now.
    return local == _placedAt ? _anchoredPosition : local - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    _placedAt = AnchorPoint() + position;
    const Vec3 local = GetNode().LocalPosition();
    // Leaves the node untouched if it is already there, and keeps its depth.
    if (Vec2(local) != _placedAt) GetNode().SetLocalPosition({_placedAt, local.z});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Must be read before the anchors change, because for a node that was moved directly it is
    // worked out from the old anchor point. SetPivot does the same, as the pivot also shifts that
    // point.
    const Vec2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    Reshape(position);
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    _pivot = pivot;
    Reshape(position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (delta == _sizeDelta) return;
    _sizeDelta = delta;
    // The size delta has no part in the anchor point, so the position can be read after the
    // change.
    Reshape(AnchoredPosition());
}

Vec2 RectTransform::Size() const { return AnchorSpan() + _sizeDelta; }

// In a parent 200 wide with anchors at 0 and 1, a width of 150 is stored as a delta of -50.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void RectTransform::Stretch() {
    _anchorMin = _sizeDelta = Vec2(0);
    _anchorMax = Vec2(1);
    // The pivot can stay as it is: the anchor point lies at the pivot's fraction of the parent, so
    // a zero offset covers the parent for any pivot.
    Reshape(Vec2(0));
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: 100 x 50 with a pivot of (0.5, 0) reaches from (-50, 0) to (50,
    // 50).
    return {-_pivot * size, (1.f - _pivot) * size};
}

Vec2 RectTransform::LocalToScreen(Vec2 point) const { return Canvas::LocalToScreen(GetNode()) * Vec4(point, 0, 1); }

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 point) const {
    const Mat4 toScreen = Canvas::LocalToScreen(GetNode());
    const glm::mat2 axes(toScreen);
    // The determinant is the area in pixels that one square unit covers; near zero, the matrix has
    // no usable inverse.
    if (std::abs(glm::determinant(axes)) < SmallestArea) return std::nullopt;
    return glm::inverse(axes) * (point - Vec2(toScreen[3]));
}

Rect RectTransform::ScreenRect() const { return BoxAround(LocalRect(), Canvas::LocalToScreen(GetNode())); }

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    // Testing in local space follows the rectangle's real shape when it is turned, unlike its
    // upright screen box.
    const auto local = ScreenToLocal(point);
    return local && LocalRect().Contains(*local);
}

Tween RectTransform::TweenAnchoredPosition(Vec2 to, float seconds) {
    return Tween::To(
        *this, [this] { return AnchoredPosition(); }, [this](Vec2 position) { SetAnchoredPosition(position); }, to, seconds);
}

Tween RectTransform::TweenAnchoredX(float to, float seconds) {
    return Tween::To(
        *this, [this] { return AnchoredPosition().x; },
        [this](float x) {
            // Reads the other coordinate afresh at each step, so that an x tween and a y tween can
            // run side by side.
            SetAnchoredPosition({x, AnchoredPosition().y});
        },
        to, seconds);
}

Tween RectTransform::TweenAnchoredY(float to, float seconds) {
    return Tween::To(
        *this, [this] { return AnchoredPosition().y; },
        [this](float y) {
            SetAnchoredPosition({AnchoredPosition().x, y});
        },
        to, seconds);
}

Tween RectTransform::TweenSizeDelta(Vec2 to, float seconds) {
    return Tween::To(
        *this, [this] { return _sizeDelta; }, [this](Vec2 delta) { SetSizeDelta(delta); }, to, seconds);
}

RectTransform* RectTransform::ParentFrame() const {
    // Nodes without a rectangle are passed over, so the parent frame may be several levels up.
    for (const Node* node = GetNode().Parent(); node; node = node->Parent())
        if (auto* parent = node->Get<RectTransform>()) return parent;
    return nullptr;
}

const Rect& RectTransform::ParentRect() const {
    // Looked up once and kept until the parent changes or PlaceChildren writes a newer one.
    if (!_parentRect) {
        const RectTransform* parent = ParentFrame();
        _parentRect = parent ? parent->LocalRect() : Rect{};
    }
    return *_parentRect;
}

Vec2 RectTransform::AnchorSpan() const { return ParentRect().Size() * (_anchorMax - _anchorMin); }

// The pivot picks the point between the two anchors: in a parent from -100 to 100 with anchors at
// 0 and 1, a pivot of 0.25 gives -50.
Vec2 RectTransform::AnchorPoint() const { return ParentRect().Min + ParentRect().Size() * glm::mix(_anchorMin, _anchorMax, _pivot); }

void RectTransform::OnCreate() { OnParentChanged(Keep::LocalPose); }

void RectTransform::OnParentChanged(Keep keep) {
    // Has to come first, or the anchor point would be worked out from the former parent's
    // rectangle.
    _parentRect.reset();
    // To keep the world pose, the offset is derived from the node's present local position;
    // otherwise the anchored position is carried over.
    Reshape(keep == Keep::WorldPose ? Vec2(GetNode().LocalPosition()) - AnchorPoint() : AnchoredPosition());
}

void RectTransform::Reshape(Vec2 anchoredPosition) {
    SetAnchoredPosition(anchoredPosition);
    PlaceChildren(GetNode(), LocalRect());
}

void RectTransform::PlaceChildren(const Node& node, const Rect& rect) {
    for (const auto& child : node.Children()) {
        if (auto* transform = child->Get<RectTransform>()) {
            // Read while the old parent rectangle is still cached, since a child that was moved
            // directly has its offset measured from there.
            const Vec2 position = transform->AnchoredPosition();
            transform->_parentRect = rect;
            transform->Reshape(position);
        } else {
            // A child without a rectangle hands the same one on to its own children, which matches
            // the search in ParentFrame.
            PlaceChildren(*child, rect);
        }
    }
}

Rect BoxAround(const Rect& rect, const Mat4& transform) {
    const Vec2 centre = transform * Vec4(rect.Center(), 0, 1), half = glm::abs(rect.Size()) / 2.f;
    // Each half extent is spread over both screen axes by absolute value: a 4 x 2 rectangle turned
    // by 90 degrees reaches 1 across and 2 up, a box of 2 x 4.
    const Vec2 reach = glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y;
    return {centre - reach, centre + reach};
}

}  // namespace rt
