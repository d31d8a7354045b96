#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rt {

struct Files {
    /// A regular file's bytes; none when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    /// The folder that holds the running program.
    static std::filesystem::path ProgramFolder();
};

/// A fresh folder among the system's temporary files, removed with all it holds when this object dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace rt
