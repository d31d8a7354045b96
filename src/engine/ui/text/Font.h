#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphics/Sprite.h"

namespace rt {

class Fields;
class Typeface;

/// An asset: installed typefaces in order of preference, and the sprites that <sprite=N> shows.
class Font {
public:
    void Describe(Fields& fields);

    /// What a text uses while it has no font of its own.
    static std::shared_ptr<Font> Default();

    /// The first typeface that has the character, or else the first of all.
    const Typeface* FaceFor(char32_t character) const;
    const Sprite* InlineSprite(int index) const;
    /// In ems.
    float CapHeight() const;

private:
    std::vector<std::string> _typefaceNames{"sans-serif:bold"};  ///< Fontconfig patterns
    std::vector<std::shared_ptr<Sprite>> _sprites;
    mutable std::vector<std::shared_ptr<const Typeface>> _typefaces;
};

}  // namespace rt
