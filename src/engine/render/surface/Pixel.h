#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/values/Color.h"

namespace rt {

/// A colour in four bytes, as textures and vertices store it.
struct Pixel {
    uint8_t R = 0, G = 0, B = 0, A = 0;

    static constexpr uint8_t Byte(float unit) { return uint8_t(std::clamp(unit, 0.f, 1.f) * 255 + 0.5f); }
    static constexpr Pixel From(const Color& color) { return {Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A)}; }
    static Pixel From(Vec4 channels) { return From(ToColor(channels)); }

    /// From 0 to 1.
    Vec4 Channels() const { return Vec4(R, G, B, A) / 255.f; }
    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel WhitePixel{255, 255, 255, 255};

/// Whole pixels, from a corner that its user names.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace rt
