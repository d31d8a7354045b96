/*
 * Keeps rasterised pictures on textures and finds them again by key. A caller tries Find first and
 * calls Add on a miss; Add packs a small bitmap into the open page and gives a large one a texture
 * of its own. Both stamp the sheet with the current frame, and MakeRoom goes by these stamps when
 * a new texture would exceed the budget. Sheets are dropped whole, together with all their
 * patches.
 */
#include "engine/ui/graphics/PatchCache.h"

#include <algorithm>

#include "engine/core/runtime/Screen.h"
#include "engine/core/runtime/Time.h"

namespace rt {
namespace {

constexpr int SharedPageSize = 1024;
constexpr int ShelfStep = 16;           // pixels: patches of about one height share a shelf
constexpr size_t BudgetInScreens = 13;  // holds every screen from one level to the next

/// Repeats the edge once all round, so that filtering neither fades it nor picks up a neighbour.
Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap result(bitmap.Width + 2, bitmap.Height + 2);
    for (int y = 0; y < result.Height; ++y)
        for (int x = 0; x < result.Width; ++x)
            result.At(x, y) = bitmap.At(std::clamp(x - 1, 0, bitmap.Width - 1), std::clamp(y - 1, 0, bitmap.Height - 1));
    return result;
}

}  // namespace

PatchCache& PatchCache::Shared() {
    static PatchCache cache(SharedPageSize);
    return cache;
}

uint32_t PatchCache::NewSource() {
    static uint32_t last = 0;
    return ++last;
}

// The pointer lasts only until its sheet is dropped, which a later Add can do, so callers copy the
// patch.
const Patch* PatchCache::Find(const Key& key) {
    const auto found = _patches.find(key);
    if (found == _patches.end()) return nullptr;
    _lastUsed[found->second.Sheet.get()] = Time::Frame();
    return &found->second;
}

Patch PatchCache::Add(const Key& key, const Bitmap& bitmap, Rect extent) {
    Patch patch;
    // With pages of 1024 pixels, a side above 256 gets its own texture, without a gutter.
    if (std::max(bitmap.Width, bitmap.Height) > _pageSize / 4) {
        const auto own = NewTexture(bitmap.Width, bitmap.Height);
        own->Write({0, 0, bitmap.Width, bitmap.Height}, bitmap.Pixels);
        own->Seal();
        patch.Sheet = own;
    } else {
        patch = Pack(bitmap);
    }
    patch.Extent = extent;
    _lastUsed[patch.Sheet.get()] = Time::Frame();
    return _patches[key] = patch;
}

Patch PatchCache::White() {
    // NewSource starts at 1, so the default key with source 0 is free for this dot.
    if (const Patch* white = Find({})) return *white;
    Bitmap dot(1, 1);
    dot.At(0, 0) = WhitePixel;
    return Add({}, dot);
}

std::shared_ptr<Texture> PatchCache::NewTexture(int width, int height) {
    // Room is made before the new texture is counted; it has no entry in _lastUsed yet and so
    // cannot be dropped here.
    MakeRoom(size_t(width) * size_t(height));
    _texelCount += size_t(width) * size_t(height);
    return std::make_shared<Texture>(width, height);
}

void PatchCache::MakeRoom(size_t texels) {
    const size_t budget = BudgetInScreens * size_t(Screen::Width()) * size_t(Screen::Height());
    while (!_lastUsed.empty() && _texelCount + texels > budget) {
        const auto stalest = std::ranges::min_element(_lastUsed, {}, [](const auto& entry) { return entry.second; });
        // Sheets used in this frame or the last one stay, even if that exceeds the budget.
        if (std::abs(Time::Frame() - stalest->second) <= 1) return;  // all of them are on the screen
        const Texture* sheet = stalest->first;
        _texelCount -= size_t(sheet->Width()) * size_t(sheet->Height());
        _lastUsed.erase(stalest);
        // Without an open page or shelves, the next Pack has to start a new page, which also
        // resets _usedHeight.
        if (sheet == _page.get()) {
            _page.reset();
            _shelves.clear();
        }
        std::erase_if(_patches, [sheet](const auto& entry) { return entry.second.Sheet.get() == sheet; });
    }
}

Patch PatchCache::Pack(const Bitmap& bitmap) {
    const Bitmap padded = WithGutter(bitmap);
    // Rounds up to a whole step: a bitmap 20 pixels high is 22 with its gutter and goes on a shelf
    // of 32.
    const int height = (padded.Height + ShelfStep - 1) / ShelfStep * ShelfStep;
    if (!_shelves.contains(height) || _shelves[height].UsedWidth + padded.Width > _pageSize) {
        if (!_page || _usedHeight + height > _pageSize) {
            // A full page is never written again, so once drawn it needs no copy of its pixels here.
            if (_page) _page->Seal();
            _page = NewTexture(_pageSize, _pageSize);
            _shelves.clear();
            _usedHeight = 0;
        }
        _shelves[height] = {.Y = _usedHeight};
        _usedHeight += height;
    }

    Shelf& shelf = _shelves[height];
    _page->Write({shelf.UsedWidth, shelf.Y, padded.Width, padded.Height}, padded.Pixels);
    // Skips the gutter. Rows count downwards, so the bottom edge has the larger v: a 30 by 20
    // bitmap at the start of a fresh page runs from (1, 21) to (31, 1), divided by the page size.
    const Vec2 topLeft(shelf.UsedWidth + 1, shelf.Y + 1);
    shelf.UsedWidth += padded.Width;
    return {_page, (topLeft + Vec2(0, bitmap.Height)) / float(_pageSize), (topLeft + Vec2(bitmap.Width, 0)) / float(_pageSize)};
}

}  // namespace rt
