/*
 * Converts between UTF-8 and whole characters with Fontconfig's routines.
 */
#include "engine/ui/text/Utf8.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace rt {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        FcChar32 character = 0;
        const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character, static_cast<int>(text.size()));
        result += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        // Malformed input gives no positive length. Dropping one byte then keeps the loop moving,
        // and decoding resumes at the next byte, so one bad byte costs one replacement character.
        text.remove_prefix(std::max(length, 1));
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        FcChar8 bytes[FC_UTF8_MAX_LEN];
        result.append(bytes, bytes + FcUcs4ToUtf8(character, bytes));
    }
    return result;
}

}  // namespace rt
