/*
 * Turns colour text into channels. Parse splits off a factor first, then tries the hex form, then
 * the palette, whose digits go through the same ParseHex. A failure in the colour or in the factor
 * makes the whole text fail.
 */
#include "engine/core/values/Color.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace rt {
namespace {

constexpr std::pair<std::string_view, std::string_view> Palette[] = {
    {"ink", "22304A"},    {"paper", "FFF7E8"},  {"green", "4CC94C"},   {"blue", "3FA9F5"},  {"gold", "FFC629"},  {"red", "FF5A4E"},
    {"indigo", "5C7CFA"}, {"violet", "8E6BFF"}, {"steel", "8E9BB3"},   {"white", "FFFFFF"}, {"black", "000000"}, {"rubber", "39445C"},
    {"wood", "DDA05A"},   {"sand", "F3E2B8"},   {"grass", "7CD668"},   {"earth", "B9814F"}, {"stone", "A9B2C3"}, {"water", "3FB8F5"},
    {"orange", "FF9F2E"}, {"yellow", "FFFF00"}, {"clear", "00000000"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Three or four digits are one per channel, six or eight are two.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    // Starting at 1 leaves the colour opaque when the digits give no alpha.
    Vec4 channels(1);
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        unsigned value = 0;
        // from_chars stops at the first character that is not a hex digit, so "1G" would otherwise
        // pass as 1.
        if (std::from_chars(digits.data(), digits.data() + width, value, 16).ptr != digits.data() + width) return std::nullopt;
        // Each width is divided by its own largest value, so "#F00" equals "#FF0000".
        channels[channel] = static_cast<float>(value) / (width == 2 ? 0xFF : 0xF);
    }
    return ToColor(channels);
}

std::optional<Color> Shade(std::optional<Color> color, std::string_view factorText) {
    float factor = 0;
    const char* end = factorText.data() + factorText.size();
    if (!color || factorText.empty() || std::from_chars(factorText.data(), end, factor).ptr != end) return std::nullopt;
    const Vec3 rgb = ToVec4(*color);
    // 0.8 keeps 80% of each channel; 1.3 goes 30% of the way to white, and 2 or more is white.
    // Alpha stays as it was.
    return ToColor({factor <= 1 ? rgb * factor : glm::mix(rgb, Vec3(1), std::min(factor - 1, 1.f)), color->A});
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    // The split is at the first star, so the recursion goes one level deep, and "red*0.5*2" fails
    // because "0.5*2" is not a number.
    if (const auto star = text.find('*'); star != text.npos) return Shade(Parse(text.substr(0, star)), text.substr(star + 1));
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, digits] : Palette) {
        // The match is exact, so "Red" is not found.
        if (name == text) return ParseHex(digits);
    }
    return std::nullopt;
}

}  // namespace rt
