#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rt {

class DrawList;
class Graphic;
class Node;

/// A text or a control that the player can see.
struct UiElement {
    Node* Owner = nullptr;
    Rect ScreenRect{};   ///< pixels from the bottom left
    std::string Text{};  ///< of a text, with its tags
    bool IsControl = false;
    bool IsInteractable = false;
};

/// The UI's steps of a frame, and questions about what is on screen. None of them needs OpenGL.
struct Ui {
    /// Begins the frame's input, and turns it into pointer events and typing.
    static void ProcessInput();
    /// Fits the canvases to the screen and runs the layouts. Runs before drawing; call it to read new sizes at once.
    static void Layout();
    static void Draw(DrawList& list);
    /// Registers the UI's components and forgets all input, for a fresh world.
    static void Start();

    /// The topmost graphic that takes a pointer at this screen point.
    static Graphic* HitTest(Vec2 point);
    /// In drawing order; only those at or below `root` if one is given.
    static std::vector<UiElement> VisibleElements(const Node* root = nullptr);
};

}  // namespace rt
