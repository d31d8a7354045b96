#pragma once

#include <filesystem>

namespace rt {

/// Keeps a second game out of the data folder, where the two would overwrite each other's saves.
/// The system lets go of the lock when the program ends, however it ends.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws `std::runtime_error` when another game has it. An empty path locks nothing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace rt
