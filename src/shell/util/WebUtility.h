#pragma once

#include <string>
#include <string_view>

namespace rt {

struct WebUtility {
    /// Writes every byte outside the unreserved set of URIs as a percent sign and two hexadecimal digits.
    static std::string EscapeString(std::string_view text);
    /// The reverse; a percent sign without its two digits stays as it is.
    static std::string UnescapeString(std::string_view text);
};

}  // namespace rt
