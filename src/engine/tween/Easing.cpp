#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace rt {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;  // a tenth of the way

float InBounce(float t) {
    // Four parabolas, each a quarter as high as the one before.
    const float x = (1 - t) * 2.75f;
    const float centre = x < 1 ? 0 : x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
    const float halfWidth = x < 1 ? 1 : x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    return halfWidth * halfWidth - (x - centre) * (x - centre);
}

/// The "in" curve of each family, in the order of the enumeration.
constexpr float (*Families[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    InBounce,
};

}  // namespace

float Ease(Easing easing, float t) {
    if (easing == Easing::Linear || t <= 0 || t >= 1) return t;
    const int index = static_cast<int>(easing) - 1;
    const auto in = Families[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace rt
