/*
 * Cuts text into views and turns single pieces into values. Split and Trim copy no characters, so
 * what they and ContentLines return is valid only as long as the caller's text. The parsers report
 * bad input as an empty optional and do not throw.
 */
#include "framework/base/TextUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace rt {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

template <class TNumber>
std::optional<TNumber> ParseNumber(std::string_view text) {
    text = TextUtility::Trim(text);
    // std::from_chars takes a minus sign but no leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    TNumber value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early is a failure too: "12x" parses as 12 but leaves the x. For floats, from_chars
    // also reads "inf" and "nan", which the finite check turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string TextUtility::FormatList(std::string_view pattern, fmt::format_args args) {
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error& error) {
        Log::Warning("Can not format '{}': {}.", pattern, error.what());
        return std::string(pattern);
    }
}

std::vector<std::string_view> TextUtility::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Splitting "a,,b" at commas gives "a", "" and "b"; an empty text gives one empty piece, never
    // none.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view TextUtility::Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> TextUtility::ContentLines(std::string_view text) {
    // Left in place, the mark would become part of the first line and hide a '#' there.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    std::vector<std::string_view> lines;
    for (std::string_view line : Split(text, '\n')) {
        line = Trim(line, "\r");
        if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

std::optional<int> TextUtility::ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> TextUtility::ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<bool> TextUtility::ParseBool(std::string_view text) {
    const auto spells = [word = Trim(text)](std::string_view lowerCase) {
        // Only the text is lowered, so the word passed in must be lower case already.
        return std::ranges::equal(word, lowerCase, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    if (spells("true")) return true;
    if (spells("false")) return false;
    return std::nullopt;
}

}  // namespace rt
