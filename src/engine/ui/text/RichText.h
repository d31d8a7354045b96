#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/values/Color.h"

namespace rt {

/// Stands in a text for an inline sprite.
inline constexpr char32_t InlineSpriteCharacter = U'\uFFFC';

struct StyledCharacter {
    char32_t Code = 0;
    std::optional<Color> Tint{};  ///< none is the text's own colour
    float Scale = 1;              ///< of the text's own size
    int SpriteIndex = -1;
};

/// Understands <color=#RRGGBB>, <size=40>, <size=70%>, their closing tags, <sprite=0> and <br>. Anything else is shown as written.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize);
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

}  // namespace rt
