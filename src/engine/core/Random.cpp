/*
 * Derives integers, floats and points from one 64-bit state that moves on with each draw, so a
 * replay needs the same draws in the same order.
 */
#include "engine/core/Random.h"

namespace rt {

// SplitMix64, and our own ranges: the standard distributions differ between libraries, which would break replays.
uint32_t RandomStream::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return uint32_t((bits ^ bits >> 31) >> 32);
}

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing and leaves the stream where it was.
    if (max <= min) return min;
    // Scales the draw by the width: for 0 to 6, a draw of 0x80000000 gives 3. The 64-bit width
    // holds even the full int range.
    return int(min + int64_t(uint64_t(int64_t(max) - min) * Next() >> 32));
}

float RandomStream::Value() {
    // 24 bits are what a float holds exactly.
    return float(Next() >> 8) / float(0xFFFFFF);
}

Vec2 RandomStream::InsideUnitCircle() {
    for (;;) {
        // Braces fix the order of the draws, x before y. Points in the square's corners are drawn
        // again, which keeps the spread even.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace rt
