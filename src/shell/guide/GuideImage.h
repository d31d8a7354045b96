#pragma once

#include "engine/ui/graphics/Image.h"

namespace rt {

/// The tutorial's mask: it swallows every touch except those on one control.
class GuideImage final : public Image {
public:
    Handle<RectTransform> PenetrableClickRectTrs;

    bool AcceptsHit(Vec2 screenPoint) const override;
};

}  // namespace rt
