/*
 * Measures and paints text on the screen. Painting uses the layout that TextBlock keeps for the
 * frame's size, while measuring makes a separate one and leaves the kept one alone.
 */
#include "engine/ui/text/Text.h"

#include "engine/ui/graphics/Painter.h"

namespace rt {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeText(fields);
}

Vec2 Text::PreferredSize(float width) const {
    TextStyle unshrunk = Style;
    unshrunk.Shrink = false;
    return LayOut(unshrunk, {width, 0}).Size();
}

void Text::Paint(Painter& painter) const {
    const Vec2 corner = Frame().LocalRect().Min;
    CurrentLayout().Paint(UsedFont(), Tint, PatchCache::Shared(), painter.PixelsPerUnit(),
                          [&](const Patch& patch, const Rect& place, const Color& tint, float baseline) {
                              // Moves the glyph by whatever brings its baseline to the snapped
                              // height, so the letters of a line, which share a baseline, shift
                              // together.
                              const Vec2 offset(corner.x, painter.SnapY(corner.y + baseline) - baseline);
                              painter.Quad(patch, {place.Min + offset, place.Max + offset}, tint);
                          });
}

}  // namespace rt
