#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/graphics/PatchCache.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace rt {

/// One installed font file. Lengths are in ems.
class Typeface {
public:
    /// The installed font that best matches a Fontconfig pattern such as "Comfortaa:bold"; none on a system without fonts.
    static std::shared_ptr<const Typeface> Find(const std::string& pattern);

    Typeface(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face);

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float CapHeight() const { return _capHeight; }

    /// The white shape of a character, grown all round by `outline`.
    Patch Glyph(PatchCache& cache, char32_t character, float pixelsPerEm, float outline) const;

private:
    std::shared_ptr<FT_LibraryRec_> _library;
    std::shared_ptr<FT_FaceRec_> _face;
    uint32_t _source = PatchCache::NewSource();
    float _capHeight = 0;
    mutable std::unordered_map<char32_t, float> _advances;
};

}  // namespace rt
