#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace rt {

/// A fresh folder that goes, with all that is in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(_path.data())) throw std::runtime_error("Can not make the temporary folder " + _path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path Path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "rattletrap-XXXXXX";
};

}  // namespace rt
