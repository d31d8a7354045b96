/*
 * Translates between language values and their names through one table, searched from the top in
 * both directions.
 */
#include "framework/localization/Language.h"

#include <utility>

namespace rt {
namespace {

// A language added to the enum needs a row here, or it is named "Unspecified" and its name cannot
// be parsed.
constexpr std::pair<Language, std::string_view> Names[] = {
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
    {Language::English, "English"},
    {Language::French, "French"},
    {Language::German, "German"},
    {Language::Indonesian, "Indonesian"},
    {Language::Italian, "Italian"},
    {Language::Japanese, "Japanese"},
    {Language::Korean, "Korean"},
    {Language::PortugueseBrazil, "PortugueseBrazil"},
    {Language::PortuguesePortugal, "PortuguesePortugal"},
    {Language::Russian, "Russian"},
    {Language::Spanish, "Spanish"},
    {Language::Thai, "Thai"},
    {Language::Vietnamese, "Vietnamese"},
};

}  // namespace

std::string_view LanguageName(Language language) {
    for (const auto& [value, name] : Names) {
        if (value == language) return name;
    }
    return "Unspecified";
}

// The match is exact, so "english" gives none. "Unspecified" has no row and gives none too, so
// that name does not lead back to its value.
std::optional<Language> ParseLanguage(std::string_view name) {
    for (const auto& [value, candidate] : Names) {
        if (candidate == name) return value;
    }
    return std::nullopt;
}

}  // namespace rt
