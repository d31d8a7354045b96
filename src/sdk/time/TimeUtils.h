#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace rt {

/// What a wall clock shows, in whichever zone the context names.
using DateTime = std::chrono::local_seconds;

struct TimeUtils {
    /// The publisher's zone is eight hours ahead of UTC.
    static DateTime PublisherNow();

    /// "2024-03-10 23:30": the one form of stored dates, whatever the locale.
    static std::string Format(DateTime time);
    /// None for any other text.
    static std::optional<DateTime> Parse(const std::string& text);

    /// The web API's time stamp: whole seconds from 1970-01-01 08:00 to the UTC time.
    static std::string GetUTCTime();
};

}  // namespace rt
