#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/surface/Texture.h"
#include "engine/ui/graphics/Bitmap.h"

namespace rt {

/// A part of a texture.
struct Patch {
    std::shared_ptr<const Texture> Sheet;  ///< none is plain white
    Vec2 UvBottomLeft{0, 1}, UvTopRight{1, 0};
    Rect Extent{};  ///< of a glyph: what it covers, in ems from the pen

    /// `fraction` runs from 0 to 1 across the patch, from its bottom left.
    Vec2 Uv(Vec2 fraction) const { return glm::mix(UvBottomLeft, UvTopRight, fraction); }
};

/// Packs rasterised sprites and glyphs into shared pages, so that a whole screen takes few draw calls.
class PatchCache {
public:
    struct Key {
        uint32_t Source = 0;  ///< from NewSource
        uint32_t Item = 0;
        int Size = 0, Variant = 0;

        auto operator<=>(const Key&) const = default;
    };

    explicit PatchCache(int pageSize) : _pageSize(pageSize) {}

    /// The one that screens are drawn from.
    static PatchCache& Shared();
    /// A number that no other sprite or typeface has.
    static uint32_t NewSource();

    const Patch* Find(const Key& key);
    /// May drop the sheets that have gone unused for longest, to stay within the memory budget; copies of patches stay valid.
    Patch Add(const Key& key, const Bitmap& bitmap, Rect extent = {});
    /// For plain rectangles, which would otherwise break the batch.
    Patch White();

private:
    std::shared_ptr<Texture> NewTexture(int width, int height);
    Patch Pack(const Bitmap& bitmap);
    void MakeRoom(size_t texels);

    struct Shelf {
        int Y = 0, UsedWidth = 0;
    };

    int _pageSize;
    std::map<Key, Patch> _patches;
    std::shared_ptr<Texture> _page;
    std::map<int, Shelf> _shelves;  ///< the open shelf of each height
    int _usedHeight = 0;
    std::map<const Texture*, int64_t> _lastUsed;  ///< the frame, for every sheet
    size_t _texelCount = 0;
};

}  // namespace rt
