#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace rt {

/// A smooth function through (time, value) keys that never overshoots them and is flat beyond its ends.
/// Two keys give a straight line. In data: [[0, 1], [0.5, 0.8], [1, 0]].
struct Curve {
    std::vector<Vec2> Keys;  ///< by rising time

    Curve() = default;
    Curve(std::initializer_list<Vec2> keys) : Keys(keys) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

}  // namespace rt
