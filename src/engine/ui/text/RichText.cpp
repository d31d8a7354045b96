/*
 * Turns a string with markup into styled characters in one pass. Parse offers each bracketed piece
 * to ApplyTag, which changes the stacks of tints and scales or adds a character of its own. Add
 * stamps the tops of both stacks on a character, so a tag touches only what follows it.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>

#include "engine/ui/text/Utf8.h"

namespace rt {
namespace {

// The whole string must be a number: "12" gives 12, while "", "-1", "4x" and a value too large for
// an int give none.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    std::vector<StyledCharacter> Parse(std::u32string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            // When a tag is refused, its '<' is added as a plain character and the scan goes on
            // right behind it. In "a < b <br>" the first try is the name " b <br", which is
            // unknown, yet the later "<br>" still works.
            const size_t close = text[i] == U'<' ? text.find(U'>', i) : text.npos;
            if (close != text.npos && ApplyTag(EncodeUtf8(text.substr(i + 1, close - i - 1)))) {
                i = close;
            } else if (text[i] != U'\r') {
                Add(text[i]);
            }
        }
        // The result is moved out, so a parser serves one text.
        return std::move(_result);
    }

private:
    void Add(char32_t code, int sprite = -1) { _result.push_back({code, _tints.back(), _scales.back(), sprite}); }

    bool ApplyTag(std::string_view tag) {
        if (tag.ends_with('/')) tag.remove_suffix(1);
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        const bool isPercent = value.ends_with('%');
        const std::optional<int> number = ParseCount(value.substr(0, value.size() - isPercent));

        if (name == "br") {
            Add(U'\n');
        } else if (name == "sprite" && number) {
            Add(InlineSpriteCharacter, *number);
        } else if (name == "size" && number) {
            // At a font size of 40, "20" gives 0.5 and "70%" gives 0.7. A nested size replaces the
            // outer one and is not multiplied by it.
            _scales.push_back(float(*number) / (isPercent ? 100 : _fontSize));
        } else if (name == "/size") {
            // A stray closing tag is swallowed, but the bottom entry stays, because Add reads
            // back() unchecked.
            if (_scales.size() > 1) _scales.pop_back();
        } else if (const auto tint = Color::Parse(value); name == "color" && tint) {
            _tints.push_back(tint);
        } else if (name == "/color") {
            if (_tints.size() > 1) _tints.pop_back();
        } else {
            return false;
        }
        return true;
    }

    float _fontSize;
    std::vector<std::optional<Color>> _tints{std::nullopt};
    std::vector<float> _scales{1};
    std::vector<StyledCharacter> _result;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize) { return Parser(fontSize).Parse(DecodeUtf8(text)); }

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> result;
    for (const char32_t code : DecodeUtf8(text)) result.push_back({code});
    return result;
}

}  // namespace rt
