#include "engine/core/Log.h"

#include <mutex>
#include <utility>

#include "engine/core/EnumName.h"

namespace rt {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink = [](LogLevel level, std::string_view message) { fmt::print(stderr, "[{}] {}\n", EnumName(level), message); };
    return sink;
}

}  // namespace

Log::Sink Log::Redirect(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Log::Write(LogLevel level, fmt::string_view pattern, fmt::format_args args) {
    if (level < Threshold) return;
    static std::mutex mutex;  // the services log from their own threads
    const std::scoped_lock lock(mutex);
    CurrentSink()(level, fmt::vformat(pattern, args));
}

}  // namespace rt
