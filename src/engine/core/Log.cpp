/*
 * Formats each line that passes the threshold, keeps it among the last lines if asked to, and
 * hands it to the current sink. Write, KeepLast and Last share one mutex, which guards the kept
 * lines.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/text/EnumName.h"

namespace rt {
namespace {

Log::Sink& CurrentSink() {
    // Made on first use, so logging works even while other static objects are being built.
    static Log::Sink sink = [](LogLevel level, std::string_view message) { fmt::print(stderr, "[{}] {}\n", EnumName(level), message); };
    return sink;
}

std::mutex& WriteMutex() {
    static std::mutex mutex;  // the services log from their own threads
    return mutex;
}

struct Kept {
    std::deque<std::string> Lines;
    std::size_t Count = 0;
};

Kept& LastLines() {
    static Kept kept;
    return kept;
}

}  // namespace

Log::Sink Log::Redirect(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Log::KeepLast(int lines) {
    const std::scoped_lock lock(WriteMutex());
    // The count only grows: asking for 50 and then 10 still keeps 50. A negative number counts as
    // 0, which keeps nothing.
    LastLines().Count = std::max(LastLines().Count, static_cast<std::size_t>(std::max(lines, 0)));
}

std::string Log::Last() {
    const std::scoped_lock lock(WriteMutex());
    std::string text;
    for (const std::string& line : LastLines().Lines) text += line + '\n';
    return text;
}

void Log::Write(LogLevel level, fmt::string_view pattern, fmt::format_args args) {
    if (level < Threshold) return;
    const std::scoped_lock lock(WriteMutex());
    const std::string message = fmt::vformat(pattern, args);
    if (Kept& kept = LastLines(); kept.Count > 0) {
        kept.Lines.push_back(fmt::format("[{}] {}", EnumName(level), message));
        // One removal is enough, because each call adds one line and the count never shrinks.
        if (kept.Lines.size() > kept.Count) kept.Lines.pop_front();
    }
    // Runs with the mutex held, so a sink must not log or call Last itself: the mutex is not
    // recursive.
    CurrentSink()(level, message);
}

}  // namespace rt
