/*
 * Finds installed fonts through Fontconfig and draws their characters through FreeType. Find opens
 * a face once for each pattern. Glyph loads a character at a rounded pixel size, covers one bitmap
 * with its filled shape and its stroked edge, and stores that in the cache. A face has a single
 * current size and glyph slot, which each load overwrites, so calls on one typeface must not
 * overlap, although they are const.
 */
#include "engine/ui/text/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace rt {
namespace {

constexpr float FixedOne = 64;         // FreeType counts in 64ths of a pixel
constexpr int HorizontalSamples = 2;   // lets a glyph start between two pixels and stay sharp
constexpr float BoldExtra = 0.04f;     // ems added to each stroke of a bold face, which are thin at a phone's size
constexpr float RegularExtra = 0.03f;  // ... and of any other, so that a fallback matches it
constexpr float MaxPixelsPerEm = 400;

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

std::shared_ptr<const Typeface> Open(const std::string& name) {
    static const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (!config || !pattern) return nullptr;
    // FcFontMatch expects a pattern that has been through both substitutions.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), pattern.get(), &result));
    // The string belongs to `match`, so it may be used only while that lives.
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    // Frees the library if opening the face fails, and otherwise lives on in the typeface.
    const std::shared_ptr<FT_LibraryRec_> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0) return nullptr;
    // Takes over the face before the test below, so that a font without outlines is closed when it
    // is turned down.
    auto typeface = std::make_shared<Typeface>(owner, face);
    return FT_IS_SCALABLE(face) ? typeface : nullptr;
}

/// Adds an outline's coverage to a bitmap whose bottom left corner is the origin.
void Cover(FT_Library library, FT_Outline& outline, Bitmap& bitmap) {
    FT_Raster_Params parameters{};
    // In direct mode FreeType hands spans to the callback instead of filling a bitmap itself. The
    // clip box keeps those spans inside the bitmap, which the callback does not check.
    parameters.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    parameters.clip_box = {0, 0, bitmap.Width, bitmap.Height};
    parameters.user = &bitmap;
    parameters.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        auto& target = *static_cast<Bitmap*>(user);
        for (const FT_Span& span : std::span(spans, size_t(count)))
            for (int x = span.x; x < span.x + span.len; ++x) {
                // FreeType counts rows from the bottom, the bitmap from the top.
                Pixel& pixel = target.At(x, target.Height - 1 - y);
                // Coverage from several outlines adds up and stops at full: 200 and then 100 give
                // 255.
                const auto alpha = uint8_t(std::min(pixel.A + span.coverage, 255));
                pixel = {alpha, alpha, alpha, alpha};
            }
    };
    FT_Outline_Render(library, &outline, &parameters);
}

using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

/// The glyph in the slot, or with a radius, a pen stroke along its edges.
OwnedGlyph CopyGlyph(FT_GlyphSlot slot, FT_Fixed radius) {
    // A copy is needed because the caller moves and widens the outline, while the slot must stay
    // as loaded for the next pass.
    FT_Glyph glyph = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Get_Glyph(slot, &glyph) == 0 && radius > 0 && FT_Stroker_New(slot->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // With true, the stroke replaces the plain copy and frees it.
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    return OwnedGlyph(glyph);
}

}  // namespace

std::shared_ptr<const Typeface> Typeface::Find(const std::string& pattern) {
    static std::map<std::string, std::shared_ptr<const Typeface>> opened;
    // A failure is remembered as null, so a missing font is looked for and logged once.
    const auto [entry, isNew] = opened.try_emplace(pattern);
    if (isNew && !(entry->second = Open(pattern))) Log::Error("No usable font is installed for '{}'.", pattern);
    return entry->second;
}

// Takes ownership of the face. _face is declared after _library and is thus destroyed first, as a
// face must be closed before its library.
Typeface::Typeface(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face) : _library(std::move(library)), _face(face, FT_Done_Face) {
    if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0) _capHeight = float(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(_face.get(), character) != 0; }

float Typeface::Advance(char32_t character) const {
    // A new entry starts at 0 and keeps that if the load fails.
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew && FT_Load_Char(_face.get(), character, FT_LOAD_NO_SCALE) == 0)
        entry->second = float(_face->glyph->advance.x) / _face->units_per_EM;
    return entry->second;
}

Patch Typeface::Glyph(PatchCache& cache, char32_t character, float pixelsPerEm, float outline) const {
    // Quarter-pixel steps let nearly equal sizes share a patch: 30.1 becomes 30 and 30.2 becomes
    // 30.25. Beyond the upper limit the patch is simply stretched, since its extent is in ems.
    const float size = std::clamp(std::round(pixelsPerEm * 4) / 4, 1.f, MaxPixelsPerEm);
    // Half the extra, because a stroke grows on both of its sides.
    const float grow = outline + (_face->style_flags & FT_STYLE_FLAG_BOLD ? BoldExtra : RegularExtra) / 2;
    // Size and radius are in 64ths of a pixel, as FreeType takes them below. A bold face at 20
    // pixels without an outline gives 1280 and 25.
    const PatchCache::Key key{_source, character, int(size * FixedOne), int(grow * size * FixedOne)};
    if (const Patch* cached = cache.Find(key)) return *cached;

    // A resolution of 0 stands for 72 dpi, at which a point is a pixel.
    FT_Set_Char_Size(_face.get(), 0, key.Size, 0, 0);
    if (FT_Load_Char(_face.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return cache.Add(key, Bitmap(1, 1));
    FT_BBox box;
    FT_Outline_Get_CBox(&_face->glyph->outline, &box);
    const float margin = grow * size + 1;
    const Vec2 low = glm::floor(Vec2(box.xMin, box.yMin) / FixedOne - margin);
    const Vec2 high = glm::ceil(Vec2(box.xMax, box.yMax) / FixedOne + margin);

    Bitmap bitmap(int(high.x - low.x) * HorizontalSamples, int(high.y - low.y));
    // The fill comes first, then the stroke along its edges. The stroke alone would leave the
    // middle of thick shapes empty.
    for (const int radius : {0, key.Variant}) {
        const OwnedGlyph glyph = CopyGlyph(_face->glyph, radius);
        if (!glyph) continue;
        FT_Outline& shape = reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
        const FT_Matrix widen{HorizontalSamples << 16, 0, 0, 1 << 16};
        // Moves the shape to the bitmap's corner while units are still square; widening comes
        // after.
        FT_Outline_Translate(&shape, FT_Pos(-low.x * FixedOne), FT_Pos(-low.y * FixedOne));
        FT_Outline_Transform(&shape, &widen);
        Cover(_library.get(), shape, bitmap);
    }
    return cache.Add(key, bitmap, {low / size, high / size});
}

}  // namespace rt
