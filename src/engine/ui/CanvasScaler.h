#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rt {

/// Beside a root canvas: decides how large a canvas unit is. A root without one fits 1080 x 1920 into the screen.
class CanvasScaler : public Component {
public:
    static constexpr Vec2 DefaultResolution{1080, 1920};

    Vec2 ReferenceResolution = DefaultResolution;
    float MatchWidthOrHeight = 0;  ///< 0 follows the screen's width, 1 its height

    void Describe(Fields& fields) override;

    /// Pixels per canvas unit on a screen of this size.
    virtual float ScaleWithScreenSize(Vec2 screen);
};

}  // namespace rt
