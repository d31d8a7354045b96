/*
 * Finds the root canvas over a node and converts between its centred canvas units and screen
 * pixels. FitScreen derives the scale and the root's size from the screen, and both matrices
 * depend on that scale, so it has to run again when the screen changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/runtime/Screen.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/data/Fields.h"
#include "engine/ui/CanvasScaler.h"

namespace rt {
namespace {

constexpr float CameraDistance = 100;

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields("SortingOrder", SortingOrder);
    fields("OverrideSorting", OverrideSorting);
    fields("UiCamera", UiCamera);
}

bool Canvas::IsRoot() const {
    const Node& node = GetNode();
    // With several canvases on one node, only the one that Get returns can be the root.
    if (node.Get<Canvas>() != this) return false;
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->Get<Canvas>()) return false;
    return true;
}

const Canvas* Canvas::RootOf(const Node& node) {
    const Canvas* root = nullptr;
    // Goes on to the top without stopping at the first match, so the last canvas found is the
    // outermost.
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* canvas = above->Get<Canvas>()) root = canvas;
    return root;
}

Mat4 Canvas::LocalToScreen(const Node& node) {
    const Canvas* root = RootOf(node);
    return root ? root->WorldToScreen() * node.LocalToWorld() : node.LocalToWorld();
}

// Scales first, then moves the origin to the screen's centre: on 1080 x 1920 pixels at 2 pixels
// per unit, (10, 0) becomes (560, 960).
Mat4 Canvas::WorldToScreen() const { return glm::scale(glm::translate(Mat4(1), Vec3(Screen::Size() / 2.f, 0)), Vec3(_pixelsPerUnit)); }

void Canvas::FitScreen() {
    // An empty screen would give a scale of zero, by which the size below is divided.
    const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
    const Vec2 fit = screen / CanvasScaler::DefaultResolution;
    auto* scaler = GetNode().Get<CanvasScaler>();
    // The smaller ratio lets the whole default resolution fit: 1080 x 2400 pixels give 1 and 1.25,
    // so the scale is 1 and the canvas 1080 x 2400 units.
    _pixelsPerUnit = scaler ? scaler->ScaleWithScreenSize(screen) : std::min(fit.x, fit.y);
    Frame().SetSize(screen / _pixelsPerUnit);

    if (UiCamera) {
        UiCamera->Orthographic = true;
        UiCamera->OrthographicSize = Frame().Size().y / 2;
        UiCamera->GetNode().SetPosition({0, 0, -CameraDistance});
    }
}

void Canvas::OnEnable() {
    _seat.Take(*this);
    // A nested canvas keeps the rectangle that its anchors give it.
    if (IsRoot()) FitScreen();
}

}  // namespace rt
