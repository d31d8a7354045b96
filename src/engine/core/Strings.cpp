/*
 * Trims, splits, replaces and parses text. Trim and Split hand back views into the caller's text,
 * which must outlive them, while Replace builds a new string. Parse trims first; its body is in
 * this source, so the instantiations at the end decide which number types other sources can link
 * against.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace rt {

std::string_view Strings::Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Strings::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string Strings::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever. Replaced text is not searched again: "aaa"
    // with "aa" to "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

template <class Number>
std::optional<Number> Strings::Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, rather than reading
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Comparing `end` refuses "12px", which from_chars would read as 12; isfinite refuses "inf"
    // and "nan".
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template std::optional<int> Strings::Parse(std::string_view);
template std::optional<int64_t> Strings::Parse(std::string_view);
template std::optional<float> Strings::Parse(std::string_view);
template std::optional<double> Strings::Parse(std::string_view);

}  // namespace rt
