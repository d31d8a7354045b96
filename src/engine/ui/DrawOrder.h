#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphics/Graphic.h"

namespace rt {

/// What a node inherits from the canvases, groups and clips above it.
struct Inherited {
    Mat4 WorldToScreen{1};
    float CanvasScale = 1;
    int SortingOrder = 0;
    float Alpha = 1;
    bool HitTarget = true;
    std::optional<Rect> ClipRect{};  ///< screen pixels
};

/// An enabled graphic below a canvas.
struct PlacedGraphic {
    Graphic* Source = nullptr;
    Inherited Context;

    Mat4 LocalToScreen() const;
    /// What the clips and the screen's edges leave of its box; none if they leave nothing.
    std::optional<Rect> ClippedRect() const;
    bool IsVisible() const;
    bool IsHitAt(Vec2 point) const;
};

/// Back to front: the one order of drawing and hit testing.
std::vector<PlacedGraphic> CollectGraphics();

}  // namespace rt
