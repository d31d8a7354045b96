/*
 * Writes each event as one JSON line, under a lock that keeps lines from different threads apart.
 */
#include "host/EventJournal.h"

#include "engine/core/Log.h"

namespace rt {

EventJournal::EventJournal(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return;
    const std::filesystem::path file = dataFolder / "events.jsonl";
    _file.open(file);
    if (!_file) Log::Error("Can not write '{}'.", file.string());
}

void EventJournal::Write(std::string_view channel, std::string_view name, const EventParams& payload) {
    WriteJson(channel, name, payload.ToJson());
}

void EventJournal::WriteJson(std::string_view channel, std::string_view name, std::string_view payload) {
    // The payload goes in unescaped, so it must be valid JSON already.
    const std::string line =
        fmt::format(R"({{"channel":{},"name":{},"payload":{}}})", ToJson(std::string(channel)), ToJson(std::string(name)), payload);
    const std::scoped_lock lock(_mutex);
    // Flushes each line at once; a stream that was never opened discards it.
    _file << line << std::endl;
}

}  // namespace rt
