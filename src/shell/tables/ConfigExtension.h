#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt {

class ConfigComponent;

/// Configuration values that hold lists separated by commas.
struct ConfigExtension {
    static constexpr char ConfigSplitSeparators = ',';

    /// None when the key is missing.
    static std::optional<std::vector<std::string>> GetStringArray(const ConfigComponent& config, const std::string& key);
    /// None when the key is missing or a piece is no integer.
    static std::optional<std::vector<int>> GetIntArray(const ConfigComponent& config, const std::string& key);
};

}  // namespace rt
