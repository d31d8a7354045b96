/*
 * Starts from what the machine reports and then lets text override it member by member. Merge
 * turns each member of a JSON object into a word and hands it to Set, which offers the key and
 * word to the fields through one Assignment; the type of the matching field decides how the word
 * is read. Bad input leaves as an exception, to which Merge adds the file's name. Later calls
 * overwrite earlier ones, so their order decides which source wins, and a Merge that throws midway
 * keeps the members it had already set.
 */
#include "host/HostSettings.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace rt {
namespace {

struct LocaleLanguage {
    std::string_view Prefix, Name;
};

/// The first prefix that fits the locale holds.
constexpr LocaleLanguage Languages[] = {
    {"en", "English"},
    {"vi", "Vietnamese"},
    {"pt", "PortuguesePortugal"},
    {"ru", "Russian"},
    {"fr", "French"},
    {"de", "German"},
    {"zh_TW", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"es", "Spanish"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"id", "Indonesian"},
    {"th", "Thai"},
};

// The first variable that is set and not empty decides. With zh_TW.UTF-8 the entry zh_TW matches
// before the shorter zh, which would match too, so longer prefixes must stay above shorter ones.
std::string LanguageOfLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        for (const auto& [prefix, name] : Languages)
            if (std::string_view(locale).starts_with(prefix)) return std::string(name);
        // A locale outside the table ends the search: LC_ALL=C gives English even if LANG is
        // de_DE.UTF-8.
        break;
    }
    return "English";
}

// The product stays a long until it is divided, since a byte count would overflow an int: 4194304
// pages of 4096 bytes give 16384.
int InstalledMegabytes() {
    constexpr long BytesPerMegabyte = 1 << 20;
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) / BytesPerMegabyte);
}

/// Offered every member in turn, it gives its value to the one that its key names.
struct Assignment {
    // Both are views of the caller's text, so an Assignment must not outlive the arguments of Set.
    std::string_view Key, Value;
    bool Done = false;

    void operator()(std::string_view name, std::string& text) {
        if (Claims(name)) text = Value;
    }

    // The position of the word is the value, 0 for false and 1 for true; other spellings, such as
    // 1 or True, are refused.
    void operator()(std::string_view name, bool& flag) { (*this)(name, flag, {"false", "true"}); }

    template <class Number>
    void operator()(std::string_view name, Number& number) {
        if (!Claims(name)) return;
        Number parsed{};
        const auto [end, error] = std::from_chars(Value.begin(), Value.end(), parsed);
        // The whole word must be used up. For an int, "12x" and "2.5" stop early, and an empty or
        // overflowing word sets the error. The throw comes before the assignment, so a refused
        // word leaves the member as it was.
        if (error != std::errc() || end != Value.end()) Refuse("a number");
        number = parsed;
    }

    /// The words are in the order of the values.
    template <class Choice>
    void operator()(std::string_view name, Choice& choice, std::initializer_list<std::string_view> words) {
        if (!Claims(name)) return;
        const auto word = std::ranges::find(words, Value);
        if (word == words.end()) Refuse(fmt::format("one of {}", fmt::join(words, ", ")));
        // The index is cast to the enumerator: "skip" is at 2 and becomes AdOutcome::Skip.
        // Reordering an enum therefore means reordering its words in Set.
        choice = static_cast<Choice>(word - words.begin());
    }

    bool Claims(std::string_view name) {
        if (name != Key) return false;
        Done = true;
        return true;
    }

    [[noreturn]] void Refuse(std::string_view expected) const {
        throw std::runtime_error(fmt::format("the host setting '{}' is {}, not '{}'", Key, expected, Value));
    }
};

}  // namespace

HostSettings::HostSettings() : Language(LanguageOfLocale()), MemoryMb(InstalledMegabytes()) {}

void HostSettings::Merge(const std::filesystem::path& file) try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("can not be read");
    const auto object = nlohmann::json::parse(stream);
    if (!object.is_object()) throw std::runtime_error("is not a JSON object");
    // Strings go without their quotes and other values as JSON text, so 512 and "512" set a number
    // alike. A null arrives as an empty word, which clears a text member but is refused by
    // numbers, flags and choices.
    for (const auto& [key, value] : object.items())
        Set(key, value.is_string() ? value.get<std::string>() : value.is_null() ? std::string() : value.dump());  // null: none
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
}

// Keys are matched exactly, including case. A new setting needs a line here, or its key is
// reported as unknown.
void HostSettings::Set(std::string_view key, std::string_view value) {
    Assignment member{key, value};
    member("language", Language);
    member("runMode", Mode, {"Debug", "Release"});
    member("version", Version);
    member("haveAd", HaveAd);
    member("canInitAds", CanInitAds);
    member("online", Online);
    member("ad", Ad, {"manual", "watch", "skip", "no-fill", "fail"});
    member("ecpm", Ecpm);
    member("memoryMb", MemoryMb);
    member("tablet", Tablet);
    member("install", Install, {"paid", "organic"});
    member("releaseHost", ReleaseHost);
    member("testHost", TestHost);
    member("projectId", Ids.ProjectId);
    member("crashReporterId", Ids.CrashReporterId);
    member("attributionDevKey", Ids.AttributionDevKey);
    member("attributionAppId", Ids.AttributionAppId);
    member("qrtId", Ids.QrtId);
    member("mediationAppId", Ids.MediationAppId);
    member("mediationRewardVideoId", Ids.MediationRewardVideoId);
    member("mediationInsertId", Ids.MediationInsertId);
    member("mediationBannerId", Ids.MediationBannerId);
    member("mediationSplashId", Ids.MediationSplashId);
    member("mobileAdsAppId", Ids.MobileAdsAppId);
    member("revenueAppId", RevenueAppId);
    member("revenueAppKey", RevenueAppKey);
    if (!member.Done) throw std::runtime_error(fmt::format("there is no host setting '{}'", key));
}

std::string HostSettings::LanguageCode() const {
    // Set accepts any language name, so one outside the table has to fall back to "en". The cut to
    // two letters turns zh_TW into zh.
    const auto* known = std::ranges::find(Languages, Language, &LocaleLanguage::Name);
    return std::string(known == std::end(Languages) ? "en" : known->Prefix.substr(0, 2));
}

}  // namespace rt
