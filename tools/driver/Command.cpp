/*
 * Takes a script line apart by consuming `_rest`, which stays trimmed between calls. Word and Take
 * work from the front through Rest, and Trailing works from the end. Missing or malformed words
 * become a Failure whose message names what was expected.
 */
#include "Command.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace rt::driver {
namespace {

constexpr auto Blanks = " \t\r";

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(Blanks);
    // In "  a b " the first is at 2 and the last at 4, so three characters remain.
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(Blanks) + 1 - first));
}

template <class Number>
Number Parse(std::string_view word, std::string_view kind) {
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "12x" fails; "inf" is parsed but then refused as not
    // finite.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) throw Failure(fmt::format("'{}' is not {}", word, kind));
    return number;
}

}  // namespace

Command::Command(std::string_view line) : _rest(Trimmed(line)) {
    // With no comment both searches give npos, the largest value, and the whole line stays. "a#b"
    // is kept, as no blank precedes the sign.
    _rest = _rest.starts_with('#') ? "" : Trimmed(_rest.substr(0, std::min(_rest.find(" #"), _rest.find("\t#"))));
}

std::string Command::Word(std::string_view what) {
    // Rest empties the command, and what follows the word is put back below.
    const std::string all = Rest(what);
    const std::string word = all.substr(0, all.find_first_of(Blanks));
    _rest = Trimmed(std::string_view(all).substr(word.size()));
    return word;
}

std::string Command::Rest(std::string_view what) {
    if (Empty()) throw Failure(fmt::format("{} is missing", what));
    return std::exchange(_rest, "");
}

bool Command::Take(std::string_view keyword) {
    // Tries the word on a copy, so a mismatch leaves this command untouched.
    if (Empty() || Command(*this).Word(keyword) != keyword) return false;
    Word(keyword);
    return true;
}

bool Command::Either(std::string_view yes, std::string_view no) {
    const std::string choice = fmt::format("'{}' or '{}'", yes, no), word = Word(choice);
    if (word != yes && word != no) throw Failure(fmt::format("'{}' is not {}", word, choice));
    return word == yes;
}

std::optional<float> Command::Trailing(std::string_view keyword) {
    const std::string marker = fmt::format(" {} ", keyword);
    // The last occurrence counts, with a blank on both sides: for the keyword "for", "go 1 for
    // 0.5" gives 0.5 and leaves "go 1". A bad number throws before anything is removed.
    const size_t at = _rest.rfind(marker);
    if (at == _rest.npos) return std::nullopt;
    const float number = ToNumber(Trimmed(_rest.substr(at + marker.size())));
    _rest = Trimmed(_rest.substr(0, at));
    return number;
}

int Command::ToInteger(std::string_view word) { return Parse<int>(word, "a whole number"); }
float Command::ToNumber(std::string_view word) { return Parse<float>(word, "a number"); }

}  // namespace rt::driver
