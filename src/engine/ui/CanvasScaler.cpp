/*
 * Derives the size of a canvas unit from the ratios of the screen to a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/data/Fields.h"

namespace rt {

void CanvasScaler::Describe(Fields& fields) {
    fields("ReferenceResolution", ReferenceResolution);
    fields("MatchWidthOrHeight", MatchWidthOrHeight);
}

float CanvasScaler::ScaleWithScreenSize(Vec2 screen) {
    const Vec2 ratio = screen / glm::max(ReferenceResolution, Vec2(1));
    // A geometric blend, so opposite ratios cancel out: with 2 and 0.5, a match of 0 gives 2, 0.5
    // gives 1, and 1 gives 0.5.
    return std::pow(ratio.x, 1 - MatchWidthOrHeight) * std::pow(ratio.y, MatchWidthOrHeight);
}

}  // namespace rt
