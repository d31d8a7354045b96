#pragma once

#include "engine/render/components/Roster.h"
#include "engine/ui/UiComponent.h"

namespace rt {

class Camera;

/// The root of a screen's UI, or a part of it that is sorted on its own.
///
/// A root canvas covers the screen. Below it, world space is canvas units from the screen's centre.
class Canvas : public UiComponent {
public:
    /// Higher is drawn later and hit first; equal orders go by the tree. A nested canvas needs OverrideSorting for it to count.
    int SortingOrder = 0;
    bool OverrideSorting = false;
    /// Optional, for a root: a camera that is kept aimed so that it converts between the UI's world space and the screen.
    Handle<Camera> UiCamera;

    void Describe(Fields& fields) override;

    bool IsRoot() const;
    /// The topmost canvas at or above a node, if any.
    static const Canvas* RootOf(const Node& node);

    /// Screen pixels per canvas unit, for a root.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Takes a node's own space to screen pixels.
    static Mat4 LocalToScreen(const Node& node);
    Mat4 WorldToScreen() const;

    /// Gives a root the screen's shape.
    void FitScreen();

private:
    void OnEnable() override;
    void OnDisable() override { _seat.Leave(); }

    float _pixelsPerUnit = 1;
    Roster<Canvas>::Seat _seat;
};

}  // namespace rt
