#pragma once

#include <optional>
#include <string_view>

namespace rt {

/// The languages that a device may report. Saves and dictionaries refer to them by name.
enum class Language {
    Unspecified = 0,
    ChineseSimplified = 8,
    ChineseTraditional = 9,
    English = 14,
    French = 18,
    German = 20,
    Indonesian = 25,
    Italian = 26,
    Japanese = 27,
    Korean = 28,
    PortugueseBrazil = 36,
    PortuguesePortugal = 37,
    Russian = 39,
    Spanish = 45,
    Thai = 47,
    Vietnamese = 50,
};

std::string_view LanguageName(Language language);
/// None when the text names no language.
std::optional<Language> ParseLanguage(std::string_view name);

}  // namespace rt
