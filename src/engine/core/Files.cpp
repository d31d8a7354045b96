/*
 * Reads whole files, finds the program's folder through Linux's /proc, and ties a temporary folder
 * to an object's life.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace rt {

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Fails if the file has shrunk since it was measured. An empty file succeeds and gives an
    // empty string, which is not the same as none.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

std::filesystem::path Files::ProgramFolder() {
    std::error_code error;
    // On an error the link reads as an empty path, and so does the result.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "rattletrap-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Can not make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code overload reports a failed removal instead of throwing from a destructor.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace rt
