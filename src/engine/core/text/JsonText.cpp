/*
 * Measures the nesting in one pass before parsing, so text that is too deep is refused before a
 * tree is built.
 */
#include "engine/core/text/JsonText.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace rt {

Json ParseJson(std::string_view text) {
    constexpr int Deepest = 200;
    int depth = 0;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        // Steps over the escaped character, so that an escaped quote does not end the string.
        if (letter == '\\') ++at;
        if (letter == '"') quoted = !quoted;
        // Brackets inside a string do not nest.
        if (quoted) continue;
        depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
        if (depth > Deepest) throw std::runtime_error(fmt::format("at byte {} it is nested more than {} deep", at, Deepest));
    }
    return Json::parse(text);
}

}  // namespace rt
