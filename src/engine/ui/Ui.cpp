/*
 * Runs the UI's share of a frame: it passes input events on, fits canvases and arranges layouts,
 * and paints. Drawing, hit testing and the listing of visible elements each collect the graphics
 * afresh, so they agree on order and clipping and see the rectangles as they are at that moment.
 * The pointer router is shared state that lasts between frames, until Start replaces it.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <ranges>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Clip.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/graphics/Particles.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/Hotkey.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "engine/ui/pointer/SceneRaycaster.h"
#include "engine/ui/text/WorldText.h"

namespace rt {
namespace {

/// In the second pass, what depends on a width from further out (a wrapped text's height) catches up.
constexpr int LayoutPasses = 2;

PointerRouter router;

int DepthOf(const Node& node) { return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0; }

PixelRect ToPixels(const Rect& rect) {
    const IVec2 min = glm::round(rect.Min), max = glm::round(rect.Max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void Ui::Start() {
    Registry::AddAs<RectTransform>("Rect");
    Registry::Add<Canvas, CanvasScaler, CanvasGroup, Clip, Image, RawImage, Particles, Text, WorldText, Button, Slider, TextInput,
                  ScrollView, StackLayout, GridLayout, SizeFitter, Hotkey, SceneRaycaster>();
    Input::Reset();
    router = {};
}

void Ui::ProcessInput() {
    Input::BeginFrame();
    for (const InputEvent& event : Input::Events()) {
        // Looked up for each event, as an earlier one may have moved the focus. It is also taken
        // before Edit runs, so a key press that ends the editing is still kept from the router.
        TextInput* editing = TextInput::Focused();
        if (editing) editing->Edit(event);
        // Only key presses are withheld during editing; other events reach both the text input and
        // the router.
        if (!editing || event.Type != InputEvent::Kind::KeyDown) router.Route(event);
    }
    if (!TextInput::Focused()) router.PressPedals();
}

void Ui::Layout() {
    // Roots come first, because the rectangles that the layouts work with are anchored in them.
    for (Canvas* canvas : Roster<Canvas>::Members())
        if (canvas->IsRoot()) canvas->FitScreen();

    // The class name is qualified because inside this class a plain Layout means the method.
    std::vector<std::pair<int, rt::Layout*>> layouts;
    for (rt::Layout* layout : Roster<rt::Layout>::Members()) layouts.emplace_back(DepthOf(layout->GetNode()), layout);
    // Deepest first, so that an outer layout is arranged after the ones within it.
    std::ranges::stable_sort(layouts, std::greater(), [](const auto& entry) { return entry.first; });
    for (int pass = 0; pass < LayoutPasses; ++pass)
        for (const auto& [depth, layout] : layouts) layout->Arrange();
}

void Ui::Draw(DrawList& list) {
    for (const PlacedGraphic& graphic : CollectGraphics()) {
        if (!graphic.IsVisible()) continue;
        const Inherited& context = graphic.Context;
        // Set for each graphic, also when it has no clip, as the previous graphic's clip would
        // otherwise stay in force.
        list.SetClip(context.ClipRect ? std::optional(ToPixels(*context.ClipRect)) : std::nullopt);
        Painter painter(list, graphic.LocalToScreen(), context.CanvasScale, context.Alpha * graphic.Source->Opacity);
        graphic.Source->Paint(painter);
    }
    // Leaves no clip behind for whatever is added to the list next.
    list.SetClip(std::nullopt);
}

Graphic* Ui::HitTest(Vec2 point) {
    const auto graphics = CollectGraphics();
    // The list runs back to front, so the first hit from its end is the topmost graphic.
    for (const PlacedGraphic& graphic : graphics | std::views::reverse)
        if (graphic.IsHitAt(point)) return graphic.Source;
    return nullptr;
}

std::vector<UiElement> Ui::VisibleElements(const Node* root) {
    std::vector<UiElement> elements;
    for (const PlacedGraphic& graphic : CollectGraphics()) {
        Node& node = graphic.Source->GetNode();
        const std::optional<Rect> rect = graphic.ClippedRect();
        // Checks only the groups' opacity. A graphic that is itself transparent can still stand
        // for its control, while text further down must be visible.
        if (!rect || graphic.Context.Alpha <= 0 || (root && !node.IsWithin(*root))) continue;

        if (Node* owner = FindHandlerNode<PointerHandler>(&node); owner && graphic.Source->HitTarget) {
            const auto* frame = owner->Get<RectTransform>();
            // Several graphics may lead to the same handler, such as a background and an icon; it
            // is listed once.
            const bool isListed =
                std::ranges::any_of(elements, [&](const UiElement& element) { return element.IsControl && element.Owner == owner; });
            const auto* control = owner->Get<Control>();
            // Takes the owner's whole box, not the clipped one. A handler without a Control counts
            // as interactable.
            if (frame && !isListed) elements.push_back({owner, frame->ScreenRect(), {}, true, !control || control->IsInteractable()});
        }
        // Text gets an entry of its own besides its control's, so a button with a label can yield
        // two.
        if (const auto* text = dynamic_cast<const Text*>(graphic.Source); text && graphic.IsVisible() && !text->GetText().empty())
            elements.push_back({&node, *rect, text->GetText()});
    }
    return elements;
}

}  // namespace rt
