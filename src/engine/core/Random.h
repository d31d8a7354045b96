#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace rt {

/// A repeatable stream of random numbers, for what must not disturb the game's own (particles, scenery).
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// In [0, 1].
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint32_t Next();

    uint64_t _state;
};

/// The game's one random source. The same seed gives the same run.
struct Random {
    static void Seed(uint64_t seed) { _stream = RandomStream(seed); }
    static int Range(int min, int max) { return _stream.Range(min, max); }
    static float Range(float min, float max) { return _stream.Range(min, max); }
    static float Value() { return _stream.Value(); }
    static Vec2 InsideUnitCircle() { return _stream.InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return _stream.InsideUnitSphere(); }

private:
    static inline RandomStream _stream;
};

}  // namespace rt
