/*
 * Breaks styled characters into lines, shrinks them to fit a box and paints them as quads. The
 * constructor measures each advance once, in ems, so a try at a smaller font size only divides the
 * box by that size and breaks the lines again. The lines of the last try become glyphs with pens
 * in the node's units, which Paint passes to a sink. Lines are index ranges that hold for both the
 * text and its advances.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Typeface.h"

namespace rt {
namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float SmallestShare = 0.35f;     // of the font size
constexpr float InlineSpriteSize = 1.25f;  // ems
constexpr float Tolerance = 1e-3f;         // ems: a box measured from a text holds that text
constexpr float Unlimited = std::numeric_limits<float>::infinity();

bool IsBlank(char32_t code) { return code == U' ' || code == U'\n' || code == U'\t'; }
bool IsIdeograph(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

// Blanks never start a line by wrapping but hang at the end of the one before. An inline sprite
// stays with what precedes it, and ideographs may part without a space.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverStartsLine = U"，。！？、：；）”,.!?:;)";
    if (IsBlank(after) || after == InlineSpriteCharacter || NeverStartsLine.find(after) != NeverStartsLine.npos) return false;
    return IsBlank(before) || before == U'-' || IsIdeograph(before) || IsIdeograph(after);
}

/// Lengths are in ems of the text's own size.
struct Line {
    size_t Begin = 0, End = 0;
    float Width = 0, Height = 1;
};

struct Block {
    std::vector<Line> Lines;
    Vec2 Size{0};
    bool BrokeWord = false;
};

float AdvanceOf(const StyledCharacter& character, const Font& font, const TextStyle& style) {
    if (character.SpriteIndex >= 0) return (InlineSpriteSize + style.Outline) * character.Scale;
    if (character.Code == U'\n') return 0;
    const Typeface* face = font.FaceFor(character.Code);
    return face ? face->Advance(character.Code) * character.Scale : 0;
}

// Fills each line greedily and goes back to the last permitted break when a character overflows.
// With advances of 1 and a width of 3, "ab cd" overflows at 'c', so the first line is "ab " with a
// width of 2, as trailing blanks don't count.
Block BreakLines(std::span<const StyledCharacter> text, std::span<const float> advances, float maxWidth, float lineHeight) {
    Block block;
    for (size_t begin = 0; begin < text.size(); begin = block.Lines.back().End) {
        // The height starts from the first character's scale, not from 1, so a line of small text
        // only is lower.
        Line line{begin, begin, 0, text[begin].Scale};
        std::optional<Line> atLastBreak;
        float pen = 0;
        for (size_t i = begin; i < text.size(); ++i) {
            // Saved before the character is counted, so the saved line ends just in front of it.
            if (i > begin && MayBreakBetween(text[i - 1].Code, text[i].Code)) atLastBreak = line;
            pen += advances[i];
            if (!IsBlank(text[i].Code)) {
                // The first character is taken however narrow the room is. Without that a line
                // could stay empty and the outer loop would never end.
                if (i > begin && pen > maxWidth + Tolerance) {
                    block.BrokeWord |= !atLastBreak;
                    line = atLastBreak.value_or(line);
                    break;
                }
                line.Width = pen;
            }
            line.Height = std::max(line.Height, text[i].Scale);
            line.End = i + 1;
            // A line end belongs to the line it closes, so "a\n" is one line, not two.
            if (text[i].Code == U'\n') break;
        }
        // The first line counts its bare height and later ones are spaced: two lines at 1.3 take
        // 2.3 ems.
        block.Size = {std::max(block.Size.x, line.Width), block.Size.y + line.Height * (block.Lines.empty() ? 1 : lineHeight)};
        block.Lines.push_back(line);
    }
    return block;
}

}  // namespace

TextLayout::TextLayout(std::span<const StyledCharacter> text, const Font& font, const TextStyle& style, Vec2 box) : _style(style) {
    // Leaves an empty layout, and keeps the division by the font size below from meeting zero.
    if (style.FontSize <= 0) return;
    std::vector<float> advances;
    for (const StyledCharacter& character : text) advances.push_back(AdvanceOf(character, font, style));

    const Vec2 limit(box.x > 0 ? box.x : Unlimited, box.y > 0 ? box.y : Unlimited);
    Block block;
    // From 40 the tries are 38, 36.1 and so on, and none goes below 14, which is 35%. The last try
    // is kept even if it does not fit.
    for (_fontSize = style.FontSize;; _fontSize *= ShrinkStep) {
        const Vec2 room = limit / _fontSize;
        block = BreakLines(text, advances, style.Wrap ? room.x : Unlimited, style.LineHeight);
        const bool fits = !block.BrokeWord && block.Size.x <= room.x + Tolerance && block.Size.y <= room.y + Tolerance;
        if (fits || !style.Shrink || _fontSize * ShrinkStep < style.FontSize * SmallestShare) break;
    }
    _size = block.Size * _fontSize;
    _lineCount = int(block.Lines.size());

    const Vec2 align = ToFraction(style.Align);
    // Starts at the top edge of the text, as y grows upwards: a box 100 high, a text 40 high and a
    // fraction of 0.5 give 70. Each line then lowers it by its own height.
    float bottom = (box.y - _size.y) * align.y + _size.y;
    for (const Line& line : block.Lines) {
        const float height = line.Height * _fontSize;
        bottom -= height * (line.Begin == 0 ? 1 : style.LineHeight);
        // Where a side of the box is zero, this places the text around that point: a fraction of
        // 0.5 centres it there.
        Vec2 pen((box.x - line.Width * _fontSize) * align.x, bottom + height * (1 - font.CapHeight()) / 2);  // capitals sit mid-line
        for (size_t i = line.Begin; i < line.End; ++i) {
            _glyphs.push_back({text[i], pen, _fontSize * text[i].Scale, advances[i] * _fontSize});
            pen.x += _glyphs.back().Advance;
        }
    }
}

void TextLayout::Paint(const Font& font, const Color& color, PatchCache& cache, float pixelsPerUnit, const QuadSink& sink) const {
    const auto paintLetter = [&](const Glyph& glyph, float outline, float drop, const Color& tint) {
        const Typeface* face = font.FaceFor(glyph.Character.Code);
        if (!face || glyph.Character.SpriteIndex >= 0 || IsBlank(glyph.Character.Code)) return;
        const Patch patch = face->Glyph(cache, glyph.Character.Code, glyph.Size * pixelsPerUnit, outline);
        const Vec2 pen = glyph.Pen - Vec2(0, drop * glyph.Size);
        sink(patch, {pen + patch.Extent.Min * glyph.Size, pen + patch.Extent.Max * glyph.Size}, tint, pen.y);
    };
    // The text's own opacity scales that of outlines, tags and sprites, so fading its colour fades
    // everything.
    const auto faded = [&](Color tint) {
        tint.A *= color.A;
        return tint;
    };

    if (_style.Shadow > 0)
        for (const Glyph& glyph : _glyphs) paintLetter(glyph, _style.Outline, _style.Shadow, faded(_style.OutlineColor));
    if (_style.Outline > 0)
        for (const Glyph& glyph : _glyphs) paintLetter(glyph, _style.Outline, 0, faded(_style.OutlineColor));
    for (const Glyph& glyph : _glyphs) {
        paintLetter(glyph, 0, 0, glyph.Character.Tint ? faded(*glyph.Character.Tint) : color);
        // Ordinary characters ask too, with index -1, and must get null here.
        if (const Sprite* sprite = font.InlineSprite(glyph.Character.SpriteIndex)) {
            const Vec2 centre = glyph.Pen + Vec2(glyph.Advance, glyph.Size * font.CapHeight()) / 2.f;
            // The longer side becomes 1.25 ems: at a glyph size of 40, a sprite of 64 by 32 is
            // drawn 50 by 25.
            const float scale = glyph.Size * InlineSpriteSize / std::max(sprite->Size().x, sprite->Size().y);
            const Vec2 half = sprite->Size() * scale / 2.f;
            sink(sprite->PatchAt(cache, scale * pixelsPerUnit), {centre - half, centre + half}, faded(Color::White), glyph.Pen.y);
        }
    }
}

}  // namespace rt
