/*
 * Reads a colour from text, first as a palette name, matched exactly, and then as hexadecimal
 * digits after a '#'.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <utility>

namespace rt {

std::optional<Color> Color::Parse(std::string_view text) {
    using namespace Colors;
    static constexpr std::pair<std::string_view, Color> Named[] = {
        {"white", White},   {"black", Black},   {"grey", Grey},  {"clear", Clear}, {"ink", Ink},
        {"paper", Paper},   {"green", Green},   {"blue", Blue},  {"gold", Gold},   {"red", Red},
        {"indigo", Indigo}, {"violet", Violet}, {"steel", Steel}};
    for (const auto& [name, color] : Named) {
        if (name == text) return color;
    }

    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
    // Parsing stops at the first character that is not a hexadecimal digit, so the end check
    // refuses "#12G". A lone "#" fails with an error.
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    switch (text.size()) {
        // Dividing by 15 equals doubling the digit: the 8 in "#F80" gives 8/15, the same as
        // 0x88/255.
        case 3: return Color{float(bits >> 8) / 15, float(bits >> 4 & 0xF) / 15, float(bits & 0xF) / 15, 1};
        case 6: return Hex(bits);
        // Alpha is the lowest byte: "#FF000080" is pure red with alpha 128/255.
        case 8: return Hex(bits >> 8, float(bits & 0xFF) / 255);
        default: return std::nullopt;
    }
}

}  // namespace rt
