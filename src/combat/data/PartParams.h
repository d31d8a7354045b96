#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/base/TextUtility.h"

namespace rt::Combat {

inline bool ParseParam(const std::string& text, int& value) {
    const auto parsed = TextUtility::ParseInt(text);
    value = parsed.value_or(0);
    return parsed.has_value();
}

inline bool ParseParam(const std::string& text, float& value) {
    const auto parsed = TextUtility::ParseFloat(text);
    value = parsed.value_or(0);
    return parsed.has_value();
}

/// Reads the first of a weapon's or tool's parameters, in order. When they are too few or no such numbers, that is logged.
template <class... TNumbers>
bool ReadPartParams(const std::vector<std::string>& params, TNumbers&... values) {
    auto next = params.begin();
    if (params.size() >= sizeof...(values) && (ParseParam(*next++, values) && ...)) return true;
    Log::Error("A car part needs {} numbers as its parameters, not '{}'.", sizeof...(values), fmt::join(params, ";"));
    return false;
}

/// The `ToolParams` of an accelerator.
struct ToolSettings {
    int Uses = 0;        ///< in one fight
    float Duration = 0;  ///< seconds
    float Rest = 0;      ///< seconds after that until the next use
    float Force = 0;     ///< added to the car's drive force

    /// All zero for faulty parameters.
    static ToolSettings From(const std::vector<std::string>& params) {
        ToolSettings tool;
        return ReadPartParams(params, tool.Uses, tool.Duration, tool.Rest, tool.Force) ? tool : ToolSettings{};
    }
};

}  // namespace rt::Combat
