#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace rt {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code ignored;  // a folder that can not be written is reported by the stores, and the game plays on
    std::filesystem::create_directories(folder, ignored);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error("Another game is already running on the saves in " + folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace rt
