#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace rt {
namespace {

std::atomic<LogLevel> filter = LogLevel::Debug;
std::atomic<int> errorCount = 0;
std::recursive_mutex sinkMutex;
Log::Sink currentSink;

}  // namespace

void Log::SetFilter(LogLevel lowest) {
    filter = lowest;
}

Log::Sink Log::Redirect(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (level < filter) return;
    if (level == LogLevel::Error) ++errorCount;
    const std::string line = fmt::vformat(format, args);

    const std::scoped_lock lock(sinkMutex);
    if (currentSink) return currentSink(level, line);
    static constexpr const char* Labels[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %s\n", Labels[int(level)], line.c_str());
}

}  // namespace rt
