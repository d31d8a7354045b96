#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct Files {
    /// None when the file cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// Replaces the file in one step, so that a crash of the game leaves the old content or the new. Creates its folder. It does
    /// not wait for the disk, so a power cut may leave neither: the player's saves go through `SaveFile`.
    static bool Write(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace rt
