#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace rt {

/// A file that is replaced whole, on a thread of its own, so that no frame waits for the disk. Whenever the power fails,
/// it holds the old text or the new; the one before is kept as a backup, or, if that fails, as logged, an older one.
/// A failed write is logged and tried again.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path file) : _file(std::move(file)) {}
    /// Makes a last try at whatever is still unwritten.
    ~SaveFile();

    static std::filesystem::path BackupOf(const std::filesystem::path& file) { return file.string() + ".backup"; }

    /// Returns at once. Of texts that come faster than the disk takes them, only the last is written.
    void Write(std::string text);
    /// Returns when the last text has been written, or has just failed to be.
    void Wait();

private:
    void Work();
    /// The reason of a failure; empty on success.
    std::string Replace(const std::string& text);

    const std::filesystem::path _file;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<std::string> _unwritten;
    bool _due = false;  ///< `_unwritten` is to be tried now, not at the next retry
    bool _busy = false;
    bool _closing = false;
    bool _backupStale = false;  ///< only the worker's
    std::thread _worker{&SaveFile::Work, this};
};

}  // namespace rt
