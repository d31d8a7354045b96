/*
 * Splits a configuration value into a list. The integer reader builds on the string reader and is
 * all or nothing.
 */
#include "shell/tables/ConfigExtension.h"

#include "engine/core/Log.h"
#include "framework/base/TextUtility.h"
#include "framework/data/ConfigComponent.h"

namespace rt {

std::optional<std::vector<std::string>> ConfigExtension::GetStringArray(const ConfigComponent& config, const std::string& key) {
    const std::optional<std::string> value = config.GetString(key);
    if (!value) return std::nullopt;
    const auto pieces = TextUtility::Split(*value, ConfigSplitSeparators);
    // The strings own their text, so the result does not depend on `value`, which ends with this
    // call.
    return std::vector<std::string>(pieces.begin(), pieces.end());
}

std::optional<std::vector<int>> ConfigExtension::GetIntArray(const ConfigComponent& config, const std::string& key) {
    const auto pieces = GetStringArray(config, key);
    if (!pieces) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string& piece : *pieces) {
        const std::optional<int> number = TextUtility::ParseInt(piece);
        // One bad piece discards the numbers gathered so far: "1,x,3" gives none, not 1 and 3.
        if (!number) {
            Log::Warning("The configuration value '{}' is not a list of integers.", key);
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace rt
