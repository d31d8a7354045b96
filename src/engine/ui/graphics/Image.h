#pragma once

#include <memory>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Sprite.h"

namespace rt {

/// Where a partly filled image starts: at the left, at the bottom, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A sprite over the rectangle, or without one, plain colour. A sprite with a border is sliced: its corners keep their shape.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> SourceSprite;    ///< "Sprite" in data files
    std::shared_ptr<Sprite> OverrideSprite;  ///< shown in its place while set
    bool PreserveAspect = false;
    float BorderScale = 1;  ///< of a sliced sprite's corners
    FillMethod Fill = FillMethod::None;
    bool FillReversed = false;  ///< from the right, from the top, or anticlockwise
    float FillAmount = 1;       ///< 0 to 1

    void Describe(Fields& fields) override;

    const std::shared_ptr<Sprite>& ShownSprite() const { return OverrideSprite ? OverrideSprite : SourceSprite; }

    Tween TweenFillAmount(float to, float seconds);

    void Paint(Painter& painter) const override;

private:
    /// The part of the unit square that a straight fill covers.
    Rect FilledPart() const;
    void PaintSliced(Painter& painter, const Sprite& sprite, const Rect& place) const;
};

}  // namespace rt
