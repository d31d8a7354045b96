/*
 * Draws every number from one shared generator, so an extra draw anywhere shifts all later
 * results.
 */
#include "engine/core/runtime/Random.h"

#include <cmath>
#include <random>

namespace rt {
namespace {

// The standard's distributions differ between libraries, so only its generator is used.
std::mt19937 generator;

}  // namespace

void Random::Seed(std::uint32_t seed) { generator.seed(seed); }

// 24 bits fit a float exactly, so the largest result is just below 1 and never rounds up to it.
float Random::Value() { return static_cast<float>(generator() >> 8) * 0x1p-24f; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Keeps the high half of a 64-bit product: for 0 to 6, a draw of 2^31 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(generator() * count >> 32));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, glm::two_pi<float>());
    // Without the square root the points would crowd at the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace rt
