#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include "host/EventParams.h"

namespace rt {

/// The file that shows what the outside services were told since this launch, a JSON object a line.
/// Any thread may write to it. Keys of the services never go in.
class EventJournal {
public:
    /// Starts events.jsonl afresh; with no folder, nothing is written.
    explicit EventJournal(const std::filesystem::path& dataFolder);

    void Write(std::string_view channel, std::string_view name, const EventParams& payload = {});
    /// For a payload that is already JSON text on one line.
    void WriteJson(std::string_view channel, std::string_view name, std::string_view payload);

private:
    std::mutex _mutex;
    std::ofstream _file;
};

}  // namespace rt
