#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace rt {

/// What texts on the screen and in the world share: a string, a font and a style.
class TextBlock {
public:
    TextStyle Style;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// None is the default font.
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }

protected:
    void DescribeText(Fields& fields);
    const Font& UsedFont() const;
    TextLayout LayOut(const TextStyle& style, Vec2 box) const;
    /// Laid out anew only after a change.
    const TextLayout& LayoutIn(Vec2 box) const;
    int LayoutRevision() const { return _revision; }

private:
    struct Setting {
        std::string Text;
        std::shared_ptr<Font> Face;
        TextStyle Style;
        Vec2 Box{0};
        TextLayout Layout;
    };

    std::string _text;
    mutable std::shared_ptr<Font> _font;
    mutable Setting _last;
    mutable int _revision = 0;
};

}  // namespace rt
