#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace rt {

/// The game's one random source: the same seed gives the same run.
struct Random {
    static void Seed(std::uint32_t seed);

    /// In [0, 1).
    static float Value();
    static float Range(float min, float max);
    /// The top is excluded; an empty range gives `min`.
    static int Range(int min, int max);
    static Vec2 InsideUnitCircle();
};

}  // namespace rt
