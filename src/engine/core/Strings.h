#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// Text helpers that behave the same in every locale.
struct Strings {
    static std::string_view Trim(std::string_view text);
    /// Keeps empty pieces. The pieces point into `text`.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
    static bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

    /// The whole text, less surrounding blanks, must be one finite number that fits. For int, int64_t, float, double.
    template <class Number>
    static std::optional<Number> Parse(std::string_view text);
};

}  // namespace rt
