#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "host/HostSettings.h"

namespace CLI {
class App;
}

namespace rt {

/// The command line that the game and the driver share.
struct LaunchOptions {
    std::filesystem::path DataFolder;    ///< empty: nothing is saved
    std::filesystem::path AssetsFolder;  ///< empty: the one in the source tree
    std::filesystem::path HostFile;      ///< overrides members of the shipped host settings
    std::optional<IVec2> Size;
    /// The program's own host settings, which lie between the shipped ones and those of `HostFile`.
    std::vector<std::pair<std::string, std::string>> HostDefaults;

    void AddTo(CLI::App& commandLine);
    /// Throws `std::runtime_error` for a file that is missing or wrong.
    HostSettings LoadHostSettings() const;

    /// Where a player's saves are kept.
    static std::filesystem::path UserDataFolder();
};

}  // namespace rt
