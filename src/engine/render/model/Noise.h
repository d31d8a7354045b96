#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace rt {

/// Repeatable chance for looks alone. It leaves the game's random source untouched, so that adding a puff of smoke or
/// a tree never changes how a seeded race goes.
class Noise {
public:
    explicit Noise(uint32_t seed, uint32_t stream = 0) : _engine(Scramble(Scramble(seed) + stream)) {}

    /// From 0 to 1.
    float Unit() { return float(_engine()) / float(std::minstd_rand::max()); }
    /// From -1 to 1.
    float Signed() { return Unit() * 2 - 1; }
    float Between(float low, float high) { return low + (high - low) * Unit(); }
    Vec3 InCube() { return Vec3{Signed(), Signed(), Signed()}; }

private:
    /// Neighbouring seeds would otherwise give neighbouring first values.
    static uint32_t Scramble(uint32_t x) {
        x = (x ^ (x >> 16)) * 0x7FEB352Du;
        x = (x ^ (x >> 15)) * 0x846CA68Bu;
        return x ^ (x >> 16);
    }

    std::minstd_rand _engine;
};

}  // namespace rt
