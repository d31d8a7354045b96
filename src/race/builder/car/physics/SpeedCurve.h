#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace rt::VyRace {

/// A factor that depends on the share of its top speed that a car has reached: straight lines between keys of (share,
/// factor) in rising order, level beyond the ends. Without keys it is 1.
using SpeedCurve = std::vector<Vec2>;

inline float Evaluate(const SpeedCurve& curve, float share) {
    if (curve.empty()) return 1;
    if (share <= curve.front().x) return curve.front().y;
    for (std::size_t index = 1; index < curve.size(); ++index) {
        const Vec2 from = curve[index - 1], to = curve[index];
        if (share < to.x) return glm::mix(from.y, to.y, (share - from.x) / (to.x - from.x));
    }
    return curve.back().y;
}

}  // namespace rt::VyRace
