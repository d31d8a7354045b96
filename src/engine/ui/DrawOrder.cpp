/*
 * Flattens the node trees below the root canvases into one list of enabled graphics, each with the
 * sorting, opacity, hit and clip state gathered on the way down to it. The list is then sorted
 * back to front. Visibility and hit tests combine that gathered state with the graphic's own frame
 * and settings.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/runtime/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"

namespace rt {
namespace {

// Half a step of an 8-bit channel; anything fainter rounds to zero.
constexpr float FaintestAlpha = 0.5f / 255;

// Rectangles that don't meet give a Max below Min, which ClippedRect recognises as empty.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)}; }

template <class T>
T* Enabled(const Node& node) {
    T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// The context is passed by value, so what a node changes reaches its own graphics and its
// descendants but not its siblings.
void Collect(const Node& node, Inherited context, std::vector<PlacedGraphic>& result) {
    if (const auto* canvas = node.Get<Canvas>()) {
        // A disabled canvas drops its whole subtree, while a disabled group or clip merely has no
        // effect.
        if (!canvas->IsEnabled()) return;
        if (canvas->OverrideSorting) context.SortingOrder = canvas->SortingOrder;
    }
    if (const auto* group = Enabled<CanvasGroup>(node)) {
        // Nested groups multiply, so 0.5 within 0.5 gives 0.25, and an inner group can't turn hits
        // back on.
        context.Alpha *= group->Alpha;
        context.HitTarget &= group->HitTarget;
    }
    if (const auto* clip = Enabled<Clip>(node)) {
        const Rect box = clip->Frame().ScreenRect();
        // The outermost clip has nothing to meet, so it is intersected with itself.
        context.ClipRect = Intersection(box, context.ClipRect.value_or(box));
    }
    // A node's own graphics come before its children's, so children are drawn over their parent.
    for (const auto& component : node.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsEnabled()) result.push_back({graphic, context});
    for (const auto& child : node.Children())
        if (child->IsActiveSelf()) Collect(*child, context, result);
}

}  // namespace

Mat4 PlacedGraphic::LocalToScreen() const { return Context.WorldToScreen * Source->GetNode().LocalToWorld(); }

bool PlacedGraphic::IsVisible() const { return Context.Alpha * Source->Opacity * Source->Tint.A >= FaintestAlpha && ClippedRect(); }

std::optional<Rect> PlacedGraphic::ClippedRect() const {
    const Rect screen{Vec2(0), Screen::Size()};
    const Rect box =
        Intersection(BoxAround(Source->Frame().LocalRect(), LocalToScreen()), Intersection(screen, Context.ClipRect.value_or(screen)));
    // The comparisons are strict, so a box without width or height still counts unless the node's
    // horizontal scale is zero.
    if (box.Max.x < box.Min.x || box.Max.y < box.Min.y || Source->GetNode().WorldScale().x == 0) return std::nullopt;
    return box;
}

// Opacity plays no part here. The clip is tested as an upright box, the frame in its own space.
bool PlacedGraphic::IsHitAt(Vec2 point) const {
    if (!Source->HitTarget || !Context.HitTarget || (Context.ClipRect && !Context.ClipRect->Contains(point))) return false;
    return Source->Frame().ContainsScreenPoint(point) && Source->AcceptsHit(point);
}

std::vector<PlacedGraphic> CollectGraphics() {
    std::vector<PlacedGraphic> result;
    // Nested canvases are skipped because the walk from their root reaches them; starting there
    // too would list their graphics twice.
    for (const Canvas* canvas : Roster<Canvas>::Members())
        if (canvas->IsRoot()) Collect(canvas->GetNode(), {canvas->WorldToScreen(), canvas->PixelsPerUnit(), canvas->SortingOrder}, result);
    // Must be stable, so that graphics of equal order stay in tree order.
    std::ranges::stable_sort(result, {}, [](const PlacedGraphic& graphic) { return graphic.Context.SortingOrder; });
    return result;
}

}  // namespace rt
