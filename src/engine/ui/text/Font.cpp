/*
 * Chooses a typeface for each character from an ordered list of names, opening them one by one as
 * they are needed.
 */
#include "engine/ui/text/Font.h"

#include "engine/scene/data/Fields.h"
#include "engine/ui/text/Typeface.h"

namespace rt {
namespace {

constexpr const char* DefaultFontPath = "Assets/GameUniversalAssets/Fonts/Main SDF.asset";

}  // namespace

void Font::Describe(Fields& fields) {
    fields("Typefaces", _typefaceNames);
    fields("Sprites", _sprites);
}

std::shared_ptr<Font> Font::Default() {
    auto font = Assets::Load<Font>(DefaultFontPath);
    // Falls back to a font without typefaces, so callers need not check for null.
    return font ? font : std::make_shared<Font>();
}

const Typeface* Font::FaceFor(char32_t character) const {
    for (size_t i = 0; i < _typefaceNames.size(); ++i) {
        // A typeface that is not found is stored as null, which keeps both lists in step and
        // avoids a second search.
        if (i == _typefaces.size()) _typefaces.push_back(Typeface::Find(_typefaceNames[i]));  // a fallback is opened only when needed
        if (_typefaces[i] && _typefaces[i]->Has(character)) return _typefaces[i].get();
    }
    // If none has the character, the first typeface stands in; it may be null.
    return _typefaces.empty() ? nullptr : _typefaces.front().get();
}

const Sprite* Font::InlineSprite(int index) const {
    return index >= 0 && index < std::ssize(_sprites) ? _sprites[size_t(index)].get() : nullptr;
}

float Font::CapHeight() const {
    const Typeface* face = FaceFor(U'H');
    return face ? face->CapHeight() : 1;
}

}  // namespace rt
