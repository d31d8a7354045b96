#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace rt {

/// An sRGB colour with straight alpha, each channel in [0, 1].
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    /// Reads "#RGB", "#RRGGBB", "#RRGGBBAA", or the name of one of `Colors` in lower case.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Vec4 ToVec4() const { return {R, G, B, A}; }

    constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float f) const { return {R * f, G * f, B * f, A * f}; }
    bool operator==(const Color&) const = default;
};

/// The plain colours and the house palette.
namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Ink = Color::Hex(0x22304A);
inline constexpr Color Paper = Color::Hex(0xFFF7E8);
inline constexpr Color Green = Color::Hex(0x4CC94C);
inline constexpr Color Blue = Color::Hex(0x3FA9F5);
inline constexpr Color Gold = Color::Hex(0xFFC629);
inline constexpr Color Red = Color::Hex(0xFF5A4E);
inline constexpr Color Indigo = Color::Hex(0x5C7CFA);
inline constexpr Color Violet = Color::Hex(0x8E6BFF);
inline constexpr Color Steel = Color::Hex(0x8E9BB3);
}  // namespace Colors

}  // namespace rt
