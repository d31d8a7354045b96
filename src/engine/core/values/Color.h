#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace rt {

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float R = 0, G = 0, B = 0, A = 1;

    static const Color White, Black, Clear;

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name of the palette. "red*0.8" is darker, "red*1.3" paler.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

inline Vec4 ToVec4(const Color& color) { return {color.R, color.G, color.B, color.A}; }
inline Color ToColor(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }

}  // namespace rt
