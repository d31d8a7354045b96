/*
 * Takes a touch unless it falls inside the chosen control; with none chosen, it takes them all.
 */
#include "shell/guide/GuideImage.h"

#include "engine/ui/RectTransform.h"

namespace rt {

bool GuideImage::AcceptsHit(Vec2 screenPoint) const {
    return !PenetrableClickRectTrs || !PenetrableClickRectTrs->ContainsScreenPoint(screenPoint);
}

}  // namespace rt
