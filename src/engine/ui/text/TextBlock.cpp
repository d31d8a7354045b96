/*
 * Keeps one layout and makes it anew when the text, font, style or box differs from those it was
 * made with. Setters need not report a change, since the next LayoutIn finds it by comparison. The
 * revision goes up with each new layout, so that whatever was built from the old one can be
 * rebuilt.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/scene/data/Fields.h"

namespace rt {

void TextBlock::DescribeText(Fields& fields) {
    fields("Text", _text);
    fields("Font", _font);
    fields("FontSize", Style.FontSize);
    fields("Align", Style.Align);
    fields("Wrap", Style.Wrap);
    fields("Shrink", Style.Shrink);
    fields("RichText", Style.RichText);
    fields("LineHeight", Style.LineHeight);
    fields("Outline", Style.Outline);
    fields("Shadow", Style.Shadow);
    fields("OutlineColor", Style.OutlineColor);
}

const Font& TextBlock::UsedFont() const {
    if (!_font) _font = Font::Default();
    return *_font;
}

TextLayout TextBlock::LayOut(const TextStyle& style, Vec2 box) const {
    return {style.RichText ? ParseRichText(_text, style.FontSize) : ParsePlainText(_text), UsedFont(), style, box};
}

const TextLayout& TextBlock::LayoutIn(Vec2 box) const {
    if (!_font || _last.Face != _font || _last.Text != _text || _last.Style != Style || _last.Box != box) {
        ++_revision;
        // Must come before the record below: it may fill in _font through UsedFont, and the record
        // has to hold that font to match next time.
        _last.Layout = LayOut(Style, box);
        _last = {_text, _font, Style, box, std::move(_last.Layout)};
    }
    return _last.Layout;
}

}  // namespace rt
