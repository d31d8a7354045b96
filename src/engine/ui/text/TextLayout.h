#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/text/RichText.h"

namespace rt {

class Font;
class PatchCache;
struct Patch;

/// How a text is set. Lengths are in the units of its node.
struct TextStyle {
    float FontSize = 40;
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    bool Shrink = true;  ///< until the text fits its box, without breaking a word
    bool RichText = true;
    float LineHeight = 1.3f;  ///< ems
    float Outline = 0;        ///< ems
    float Shadow = 0;         ///< ems by which the outline reaches further down
    Color OutlineColor{0.133f, 0.188f, 0.29f, 1};

    bool operator==(const TextStyle&) const = default;
};

/// Characters broken into lines and placed in a box.
class TextLayout {
public:
    struct Glyph {
        StyledCharacter Character;
        Vec2 Pen{0};  ///< on the baseline, from the box's bottom left
        float Size = 0, Advance = 0;
    };

    /// Receives one quad: a patch, where it goes, its tint, and the height of the baseline it stands on.
    using QuadSink = std::function<void(const Patch& patch, const Rect& place, const Color& tint, float baseline)>;

    TextLayout() = default;
    /// A side of the box that is zero sets no limit.
    TextLayout(std::span<const StyledCharacter> text, const Font& font, const TextStyle& style, Vec2 box);

    /// One for each character, also for spaces and line ends.
    std::span<const Glyph> Glyphs() const { return _glyphs; }
    /// What the lines take up.
    Vec2 Size() const { return _size; }
    /// After shrinking.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return _lineCount; }

    /// All outlines come first, so that none covers a neighbouring letter.
    void Paint(const Font& font, const Color& color, PatchCache& cache, float pixelsPerUnit, const QuadSink& sink) const;

private:
    TextStyle _style;
    std::vector<Glyph> _glyphs;
    Vec2 _size{0};
    float _fontSize = 0;
    int _lineCount = 0;
};

}  // namespace rt
