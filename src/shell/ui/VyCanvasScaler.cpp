/*
 * Chooses the axis that `CanvasScaler` matches from the screen's shape, just before the base
 * computes the scale.
 */
#include "shell/ui/VyCanvasScaler.h"

#include "engine/core/runtime/Screen.h"

namespace rt {

bool VyCanvasScaler::IsPad() {
    constexpr float TabletAspect = 0.75f;
    const Vec2 screen = Screen::Size();
    return screen.x / screen.y >= TabletAspect;
}

float VyCanvasScaler::ScaleWithScreenSize(Vec2 screen) {
    const Vec2 ratio = screen / ReferenceResolution;
    // The smaller ratio wins: a screen of 1080x2400 against a reference of 1080x1920 gives 1 and
    // 1.25, so the width is matched.
    MatchWidthOrHeight = ratio.x < ratio.y ? 0.0f : 1.0f;
    return CanvasScaler::ScaleWithScreenSize(screen);
}

}  // namespace rt
