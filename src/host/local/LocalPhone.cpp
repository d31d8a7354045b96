/*
 * Answers questions about the device from the settings and fixed values, and turns its actions
 * into journal entries. Toasts are also drawn on the screen.
 */
#include "host/local/LocalPhone.h"

#include <fmt/format.h>

namespace rt {
namespace {

constexpr auto Channel = "native";
constexpr float ShortToastSeconds = 2;
constexpr float LongToastSeconds = 3.5f;

}  // namespace

// Built anew on each call, so changed settings show in the next answer.
DeviceFacts LocalPhone::Facts() const {
    return {.Id = "local-device",
            .Maker = "Local",
            .Board = "generic",
            .Brand = "Local",
            .Model = "Desktop",
            .SystemVersion = "1",
            .Country = "ZZ",
            .Language = _settings.LanguageCode(),
            .Provider = "none",
            .Network = _settings.Online ? "wifi" : NoNetwork,
            .MemoryMb = _settings.MemoryMb,
            .IsTablet = _settings.Tablet};
}

void LocalPhone::SetAdPlaying(bool playing) { _journal.Write(Channel, "adPlaying", {{"playing", playing}}); }

void LocalPhone::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    // Doubled braces print as single ones: a pattern of 0 and 200 with repeat -1 becomes
    // {"pattern":[0,200],"repeat":-1}.
    _journal.WriteJson(Channel, "vibrate", fmt::format(R"({{"pattern":[{}],"repeat":{}}})", fmt::join(pattern, ","), repeat));
}

void LocalPhone::ShowToast(const std::string& message, int length) {
    _journal.Write(Channel, "toast", {{"message", message}, {"length", length}});
    // Length 0 lasts 2 seconds, any other length 3.5.
    _screen.ShowToast(message, length == 0 ? ShortToastSeconds : LongToastSeconds);
}

}  // namespace rt
