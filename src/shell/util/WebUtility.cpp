/*
 * Escapes text through the HTTP layer and turns it back with a decoder of its own that walks the
 * bytes from the front.
 */
#include "shell/util/WebUtility.h"

#include <charconv>

#include "engine/net/Http.h"

namespace rt {
namespace {

constexpr std::size_t EscapeLength = 3;

}  // namespace

std::string WebUtility::EscapeString(std::string_view text) { return Http::Escape(std::string(text)); }

std::string WebUtility::UnescapeString(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        // from_chars has to stop right behind the second digit: "%41" becomes "A", while "%4G"
        // keeps its percent sign.
        const bool isEscape = text.size() >= EscapeLength && text.front() == '%' &&
                              std::from_chars(text.data() + 1, text.data() + EscapeLength, byte, 16).ptr == text.data() + EscapeLength;
        plain += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? EscapeLength : 1);
    }
    return plain;
}

}  // namespace rt
