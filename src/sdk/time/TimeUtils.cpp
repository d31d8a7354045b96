/*
 * Converts between UTC, a fixed clock eight hours ahead and text, without consulting the device's
 * own zone.
 */
#include "sdk/time/TimeUtils.h"

#include <fmt/chrono.h>

#include <ctime>

#include "engine/core/runtime/Time.h"

namespace rt {
namespace {

using namespace std::chrono;

constexpr hours PublisherZone{8};

}  // namespace

DateTime TimeUtils::PublisherNow() { return DateTime(floor<seconds>(Time::UtcNow().time_since_epoch()) + PublisherZone); }

// The time is already a wall-clock reading, so gmtime splits it into fields without another shift.
std::string TimeUtils::Format(DateTime time) { return fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(time.time_since_epoch().count())); }

std::optional<DateTime> TimeUtils::Parse(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M", &parts);
    // Text left over after the minutes makes the whole parse fail.
    if (!end || *end) return std::nullopt;
    return DateTime(seconds(timegm(&parts)));
}

std::string TimeUtils::GetUTCTime() { return std::to_string(round<seconds>(Time::UtcNow().time_since_epoch() - PublisherZone).count()); }

}  // namespace rt
