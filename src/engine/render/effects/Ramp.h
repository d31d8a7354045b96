#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/values/Color.h"

namespace rt {

/// Blends between values spread evenly from t = 0 to 1. `mix` joins two of them; there must be at least one.
template <class T, class Mix>
auto SampleRamp(const std::vector<T>& values, float t, Mix mix) {
    const float position = std::clamp(t, 0.f, 1.f) * float(values.size() - 1);
    const size_t index = size_t(position);
    return mix(values[index], values[std::min(index + 1, values.size() - 1)], position - float(index));
}

/// An empty ramp is 1 throughout.
inline float SampleRamp(const std::vector<float>& values, float t) {
    return values.empty() ? 1 : SampleRamp(values, t, [](float a, float b, float share) { return a + (b - a) * share; });
}

/// An empty ramp is white throughout.
inline Vec4 SampleRamp(const std::vector<Color>& colors, float t) {
    if (colors.empty()) return Vec4(1);
    return SampleRamp(colors, t, [](const Color& a, const Color& b, float share) { return glm::mix(ToVec4(a), ToVec4(b), share); });
}

}  // namespace rt
