#pragma once

#include "engine/ui/CanvasScaler.h"

namespace rt {

/// Scales the UI so that all of the reference resolution is on screen, whatever the screen's shape.
class VyCanvasScaler final : public CanvasScaler {
public:
    /// Whether the screen is as wide for its height as a tablet's.
    static bool IsPad();

    float ScaleWithScreenSize(Vec2 screen) override;
};

}  // namespace rt
