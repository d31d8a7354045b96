/*
 * Replaces a file on a worker thread. Write leaves the text in `_unwritten` under the mutex, Work
 * takes it out and runs Replace with the mutex released, and a failed text goes back to be tried
 * again. One condition variable serves both directions: it wakes the worker for new text and wakes
 * Wait when a try is over.
 */
#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds RetryInterval{1};

std::string Message(int error) { return std::error_code(error, std::generic_category()).message(); }

/// Has the system put a folder's list of names on the disk.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// Writes a new file and has the system put it on the disk. Returns why it could not, and leaves no file then; empty on success.
std::string WriteToDisk(const fs::path& file, std::string_view text) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return Message(errno);
    int error = 0;
    // write() may take only part of the text, so the loop goes on from what is done; an
    // interrupted call is simply repeated.
    for (size_t done = 0; done < text.size() && !error;) {
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (written >= 0)
            done += static_cast<size_t>(written);
        else if (errno != EINTR)
            error = errno;
    }
    if (!error && fsync(descriptor) != 0) error = errno;
    // The descriptor is closed in any case, but the first error is the one reported.
    if (close(descriptor) != 0 && !error) error = errno;
    if (!error) return "";
    unlink(file.c_str());
    return Message(error);
}

}  // namespace

SaveFile::~SaveFile() {
    // Has to come before `_closing` is set, because the worker then returns without looking at
    // `_unwritten`.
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
    // Makes a failed text due at once instead of at the next retry. With nothing unwritten it must
    // be false, or the wait below would not end.
    _due = _unwritten.has_value();
    _changed.notify_all();
    _changed.wait(lock, [this] { return !_due && !_busy; });
}

void SaveFile::Work() {
    std::unique_lock lock(_mutex);
    for (bool failing = false;;) {
        // The timeout is what brings a failed text back: it is unwritten but not due, so it is
        // tried after a second.
        _changed.wait_for(lock, RetryInterval, [this] { return _due || _closing; });
        if (_closing) return;
        if (!_unwritten) continue;

        const std::string text = *std::exchange(_unwritten, std::nullopt);
        // Both flags change under one lock, so Wait can not see a moment that is neither due nor
        // busy while the text is on its way.
        _due = false;
        _busy = true;
        lock.unlock();
        const std::string failure = Replace(text);
        // Only the first failure in a row is logged, not one for each retry.
        if (!failure.empty() && !failing) Log::Error("Can not write '{}': {}.", _file.string(), failure);
        failing = !failure.empty();
        lock.lock();
        // A newer text that came during the write wins over the failed one.
        if (failing && !_unwritten) _unwritten = text;
        _busy = false;
        _changed.notify_all();
    }
}

std::string SaveFile::Replace(const std::string& text) {
    std::error_code error;
    fs::create_directories(_file.parent_path(), error);
    const fs::path draft = _file.string() + ".new";
    // The draft is on the disk before the old file or its backup is touched.
    if (std::string failure = WriteToDisk(draft, text); !failure.empty()) return failure;

    // A second name for the old file, so that there is no moment without a file under the real one.
    if (fs::exists(_file, error)) {
        const fs::path backup = BackupOf(_file);
        // A hard link can not be made over an existing name. Where links fail, the copy below
        // takes over.
        fs::remove(backup, error);
        fs::create_hard_link(_file, backup, error);
        if (error) fs::copy_file(_file, backup, fs::copy_options::overwrite_existing, error);
        if (error && !std::exchange(_backupStale, true)) {
            Log::Error("Can not keep '{}' as '{}': {}; the backup is older.", _file.string(), backup.string(), error.message());
        }
        if (!error) _backupStale = false;
    }
    // Takes over the real name in one step, while the backup's name keeps the old contents.
    fs::rename(draft, _file, error);
    if (error) {
        const std::string renaming = error.message();
        fs::remove(draft, error);
        return renaming;
    }
    SyncFolder(_file.parent_path());
    return "";
}

}  // namespace rt
