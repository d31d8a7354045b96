#pragma once

#include <filesystem>

#include "engine/storage/KeyValueStore.h"

namespace rt {

/// The player's data folder and its two stores. What changed in a frame starts on its way to the disk at that frame's end.
struct Storage {
    /// With an empty path the stores live in memory only.
    static void Open(const std::filesystem::path& folder);
    static void Flush();
    static void WaitForDisk();

    static const std::filesystem::path& Folder();
    /// The platform's preferences, "prefs.json".
    static KeyValueStore& Prefs();
    /// The framework's settings and records, "settings.json".
    static KeyValueStore& Settings();
};

}  // namespace rt
