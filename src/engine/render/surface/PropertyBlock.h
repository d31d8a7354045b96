#pragma once

#include <optional>
#include <string_view>

#include "engine/core/values/Color.h"

namespace rt {

class Fields;

/// The named colours and numbers of a surface. A material has one, and each drawable another, whose values win.
struct PropertyBlock {
    std::optional<Color> Tint;     ///< "_Color": multiplies the model's colours
    std::optional<Color> Accent;   ///< "_Accent": the colour of accent shapes
    std::optional<Color> Paint;    ///< "_Paint": repaints every shape, keeping light and dark apart; alpha says how far
    std::optional<float> Opacity;  ///< "_opacity"
    std::optional<float> Enemy;    ///< "_enemy": at 1 accent shapes are the opponent's indigo
    std::optional<float> Level;    ///< "_level": from 1 up, picks the colour of trim shapes
    std::optional<float> Lost;     ///< "_lost": at 1 everything is grey

    /// An unknown name is logged.
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);

    /// These values, with the gaps filled from `fallback`.
    PropertyBlock Over(const PropertyBlock& fallback) const;

    void Describe(Fields& fields);
};

}  // namespace rt
