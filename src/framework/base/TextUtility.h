#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// Reading and writing the plain text of tables, configuration and dictionaries, the same in every locale.
struct TextUtility {
    /// Fills "{0}", "{1}"... of a pattern that comes from data. A faulty pattern is logged and returned as it is.
    template <class... TArgs>
    static std::string Format(std::string_view pattern, const TArgs&... args) {
        return FormatList(pattern, fmt::make_format_args(args...));
    }

    /// Empty pieces are kept. The pieces point into `text`.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    static std::string_view Trim(std::string_view text, std::string_view characters = " \t");
    /// The lines that are neither empty nor comments (which start with '#').
    static std::vector<std::string_view> ContentLines(std::string_view text);

    /// None unless all of the text, blanks around it aside, is one value in range.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    /// "True" or "False" in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);

private:
    static std::string FormatList(std::string_view pattern, fmt::format_args args);
};

}  // namespace rt
