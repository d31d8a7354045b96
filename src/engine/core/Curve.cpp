/*
 * Evaluates a piecewise cubic through the keys. Evaluate finds the segment around a time and joins
 * its two values with the slopes that SlopeAt derives from the neighbouring secants.
 */
#include "engine/core/Curve.h"

namespace rt {
namespace {

float Secant(Vec2 from, Vec2 to) {
    // Two keys at the same time give 0 rather than a division by zero.
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

/// The harmonic mean of the neighbouring secants keeps each segment monotonic.
float SlopeAt(const std::vector<Vec2>& keys, size_t index) {
    if (index == 0) return Secant(keys[0], keys[1]);
    const float before = Secant(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Secant(keys[index], keys[index + 1]);
    // Secants of 1 and 3 give 1.5. Where they differ in sign or one is flat, the key is a peak,
    // dip or shelf and gets slope 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > Keys.front().x)) return Keys.front().y;
    if (time >= Keys.back().x) return Keys.back().y;

    // The checks above leave a time with a key on either side, so `next` is at least 1 and the
    // span is above 0.
    const size_t next = size_t(std::ranges::upper_bound(Keys, time, {}, [](Vec2 key) { return key.x; }) - Keys.begin());
    const Vec2 from = Keys[next - 1], to = Keys[next];
    const float span = to.x - from.x, t = (time - from.x) / span, rest = 1 - t;
    return LerpUnclamped(from.y, to.y, t * t * (3 - 2 * t)) +
           span * t * rest * (SlopeAt(Keys, next - 1) * rest - SlopeAt(Keys, next) * t);
}

}  // namespace rt
