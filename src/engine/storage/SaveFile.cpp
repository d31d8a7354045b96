#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds RetryInterval{1};

/// Has the system put a file, or a folder's list of names, on the disk.
bool Sync(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

}  // namespace

SaveFile::~SaveFile() {
    Wait();
    {
        const std::scoped_lock lock(_mutex);
        _closing = true;
    }
    _changed.notify_all();
    _worker.join();
}

void SaveFile::Write(std::string text) {
    const std::scoped_lock lock(_mutex);
    _unwritten = std::move(text);
    _due = true;
    _changed.notify_all();
}

void SaveFile::Wait() {
    std::unique_lock lock(_mutex);
    _due = _unwritten.has_value();
    _changed.notify_all();
    _changed.wait(lock, [this] { return !_due && !_busy; });
}

void SaveFile::Work() {
    std::unique_lock lock(_mutex);
    for (bool failing = false;;) {
        _changed.wait_for(lock, RetryInterval, [this] { return _due || _closing; });
        if (_closing) return;
        if (!_unwritten) continue;

        const std::string text = *std::exchange(_unwritten, std::nullopt);
        _due = false;
        _busy = true;
        lock.unlock();
        const std::string failure = Replace(text);
        if (!failure.empty() && !failing) Log::Error("Can not write '{}': {}.", _file.string(), failure);
        failing = !failure.empty();
        lock.lock();
        if (failing && !_unwritten) _unwritten = text;
        _busy = false;
        _changed.notify_all();
    }
}

std::string SaveFile::Replace(const std::string& text) const {
    std::error_code error;
    fs::create_directories(_file.parent_path(), error);
    const fs::path draft = _file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << text;
    stream.close();
    if (!stream || !Sync(draft)) return std::error_code(errno, std::generic_category()).message();

    // A second name for the old file, so that there is no moment without a file under the real one.
    if (fs::exists(_file, error)) {
        fs::remove(BackupOf(_file), error);
        fs::create_hard_link(_file, BackupOf(_file), error);
        if (error) fs::copy_file(_file, BackupOf(_file), error);
    }
    fs::rename(draft, _file, error);
    if (error) return error.message();
    Sync(_file.parent_path());
    return "";
}

}  // namespace rt
