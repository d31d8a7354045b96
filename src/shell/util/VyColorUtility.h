#pragma once

#include "engine/core/values/Color.h"

namespace rt {

struct VyColorUtility {
    /// `fallback` when the text is neither "#" with hexadecimal digits nor a colour's name.
    static Color StringToColor(std::string_view hexString, Color fallback) { return Color::Parse(hexString).value_or(fallback); }
};

}  // namespace rt
