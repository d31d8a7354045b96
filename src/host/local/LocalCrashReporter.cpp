/*
 * Writes crash reports to the journal, on request or when the process terminates. The terminate
 * handler is global, so an atomic pointer tells it which reporter to use.
 */
#include <atomic>
#include <exception>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "host/local/LocalReporting.h"

namespace rt {
namespace {

/// The reporter whose exception handler is on.
std::atomic<LocalCrashReporter*> handling{nullptr};
// Runs after the report, so the earlier way of ending is kept.
std::terminate_handler previousHandler = nullptr;

std::string ReasonOf(std::exception_ptr exception) {
    if (!exception) return "terminate";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

[[noreturn]] void OnTerminate() {
    // Taking the pointer out allows one report at most: if reporting itself terminates, the second
    // pass skips it.
    if (LocalCrashReporter* reporter = handling.exchange(nullptr)) reporter->Report(ReasonOf(std::current_exception()));
    if (previousHandler) previousHandler();
    std::abort();
}

}  // namespace

LocalCrashReporter::~LocalCrashReporter() {
    LocalCrashReporter* self = this;
    // Clears the pointer only if it still names this reporter; one enabled later stays in charge.
    handling.compare_exchange_strong(self, nullptr);
}

void LocalCrashReporter::EnableLogCapture() {
    Log::KeepLast(LogTailLines);
    _capturesLog = true;
    Record("enableLogCapture", {});
}

void LocalCrashReporter::EnableExceptionHandler() {
    static std::once_flag installed;
    // A second installation would save OnTerminate as its own predecessor, and it would call
    // itself without end.
    std::call_once(installed, [] { previousHandler = std::set_terminate(OnTerminate); });
    handling = this;
    Record("enableExceptionHandler", {});
}

void LocalCrashReporter::SetExtras(ExtrasSource extras) {
    _extras = std::move(extras);
    Record("setExtras", {});
}

void LocalCrashReporter::Report(const std::string& reason) {
    // Reports made before Init are dropped.
    if (!_initialized) return;
    EventParams report{{"reason", reason}};
    if (_extras) {
        for (const EventParams::Entry& entry : _extras()) report.Add(entry.Key, entry.Value);
    }
    if (_capturesLog) report.Add("log", Log::Last());
    Record("report", report);
}

}  // namespace rt
