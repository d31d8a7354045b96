#pragma once

#include "engine/core/values/Color.h"
#include "engine/ui/UiComponent.h"

namespace rt {

class Painter;

/// Something drawn in its node's rectangle, below a canvas.
class Graphic : public UiComponent {
public:
    Color Tint = Color::White;  ///< "Color" in data files
    float Opacity = 1;          ///< multiplies the tint's alpha, for code that fades a graphic without knowing its colour
    bool HitTarget = true;      ///< false lets pointers through

    void Describe(Fields& fields) override;

    Tween TweenColor(Color to, float seconds);
    Tween TweenAlpha(float to, float seconds);

    /// Asked about screen points inside the rectangle; false lets that pointer through.
    virtual bool AcceptsHit(Vec2 /*screenPoint*/) const { return true; }
    virtual void Paint(Painter& painter) const = 0;
};

}  // namespace rt
