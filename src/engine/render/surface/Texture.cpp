/*
 * Holds pixels on the CPU and tracks what the renderer has yet to fetch. A write widens one dirty
 * rectangle and advances the revision; taking the rectangle empties it.
 */
#include "engine/render/surface/Texture.h"

#include <utility>

#include "engine/core/Log.h"

namespace rt {
namespace {

PixelRect Union(PixelRect a, PixelRect b) {
    // Otherwise the empty rectangle's corner at (0, 0) would stretch the result to the top left.
    if (a.IsEmpty()) return b;
    const int x = std::min(a.X, b.X), y = std::min(a.Y, b.Y);
    return {x, y, std::max(a.X + a.Width, b.X + b.Width) - x, std::max(a.Y + a.Height, b.Y + b.Height) - y};
}

}  // namespace

Texture::Texture(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * size_t(height)) {}

void Texture::Write(PixelRect region, std::span<const Pixel> pixels) {
    if (region.IsEmpty()) return;
    const bool inside = region.X >= 0 && region.Y >= 0 && region.X + region.Width <= _width && region.Y + region.Height <= _height;
    // A render texture has no pixels here, nor has a sealed one after upload. A refused write
    // changes nothing, the revision included.
    if (!inside || _pixels.empty() || pixels.size() < size_t(region.Width) * size_t(region.Height)) {
        Log::Error("Can not write {}x{} pixels at ({}, {}) of a {}x{} texture.", region.Width, region.Height, region.X, region.Y, _width,
                   _height);
        return;
    }
    for (int row = 0; row < region.Height; ++row)
        std::copy_n(pixels.begin() + row * region.Width, region.Width, _pixels.begin() + (region.Y + row) * _width + region.X);
    _dirty = Union(_dirty, region);
    _revision.Advance();
}

void Texture::Uploaded() const {
    // Assigning a new vector gives the memory back, which `clear()` would not.
    if (_sealed) _pixels = std::vector<Pixel>();
}

PixelRect Texture::TakeDirtyRegion() const { return std::exchange(_dirty, {}); }

}  // namespace rt
