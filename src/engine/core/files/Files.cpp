/*
 * Reads and writes whole files as raw bytes, and reports failure through the return value.
 */
#include "engine/core/files/Files.h"

#include <fstream>
#include <sstream>

namespace rt {

std::optional<std::string> Files::Read(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // On some platforms a folder opens as a stream without an error, so it is refused separately.
    if (!stream || std::filesystem::is_directory(file, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

bool Files::Write(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // The draft lies beside the target, which keeps the rename within one folder.
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes, so a full disk shows in the stream's state before the old file is replaced.
    stream.close();
    if (!stream) return false;
    std::filesystem::rename(draft, file, error);
    return !error;
}

}  // namespace rt
