/*
 * Turns the bytes of a picture file into patches at the scale asked for. The constructor only
 * finds out the size and border and keeps the encoded bytes. PatchAt rounds the scale to a step,
 * so that nearby scales share one cache entry, and on a miss Rasterise decodes the bytes again.
 */
#include "engine/ui/graphics/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/data/Asset.h"
#include "engine/ui/graphics/PatchCache.h"

namespace rt {
namespace {

constexpr float Oversampling = 1.3f;    // keeps edges crisp that fall between pixels
constexpr float OversampledSide = 360;  // pixels: larger sprites are not worth it
constexpr float LargestSide = 4096;
constexpr float StepsPerDoubling = 2;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// `size` is for vector pictures; zero keeps their own. Empty if the bytes are no picture.
Bitmap Decode(const std::string& bytes, bool isVector, IVec2 size) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) return {};
    // The 0 leaves the stream open, so it is closed below whether or not decoding worked.
    const Surface decoded(isVector ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : IMG_Load_RW(stream, 0), SDL_FreeSurface);
    SDL_RWclose(stream);
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!surface) return {};

    Bitmap bitmap(size.x > 0 ? std::min(size.x, surface->w) : surface->w, size.y > 0 ? std::min(size.y, surface->h) : surface->h);
    for (int y = 0; y < bitmap.Height; ++y) {
        // Rows may be padded, so each is found by the pitch and not by the width.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < bitmap.Width; ++x) {
            // Colours are multiplied by alpha, so that averaging in Halved does not let
            // transparent pixels tint the edges.
            const auto times = [alpha = row[x].A](uint8_t channel) { return uint8_t((channel * alpha + 127) / 255); };
            bitmap.At(x, y) = {times(row[x].R), times(row[x].G), times(row[x].B), row[x].A};
        }
    }
    return bitmap;
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(bitmap.Width / 2, bitmap.Height / 2);
    for (int y = 0; y < half.Height; ++y)
        for (int x = 0; x < half.Width; ++x)
            for (const auto channel : {&Pixel::R, &Pixel::G, &Pixel::B, &Pixel::A}) {
                const auto at = [&](int dx, int dy) { return bitmap.At(2 * x + dx, 2 * y + dy).*channel; };
                // The 2 rounds the mean to the nearest value. An odd last row or column is left
                // out.
                half.At(x, y).*channel = uint8_t((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
            }
    return half;
}

}  // namespace

Sprite::Sprite(const std::string& path, std::string bytes)
    : _name(std::filesystem::path(path).stem()),
      _bytes(std::move(bytes)),
      _isVector(path.ends_with(".svg")),
      _source(PatchCache::NewSource()) {
    if (_isVector) {
        pugi::xml_document document;
        if (const auto result = document.load_string(_bytes.c_str()); !result)
            throw AssetError(path, fmt::format("byte {}: {}", result.offset, result.description()));
        const pugi::xml_node root = document.child("svg");
        Vec2 origin(0);
        std::istringstream(root.attribute("viewBox").value()) >> origin.x >> origin.y >> _size.x >> _size.y;
        // The view box only fills in for a missing attribute: "0 0 24 24" with a width of 48 and
        // no height gives 48 by 24.
        _size = {root.attribute("width").as_float(_size.x), root.attribute("height").as_float(_size.y)};
        std::istringstream(root.attribute("data-border").value()) >> _border.Left >> _border.Top >> _border.Right >> _border.Bottom;
    } else {
        const Bitmap bitmap = Decode(_bytes, false, {});
        _size = {bitmap.Width, bitmap.Height};
    }
    // Also catches a bitmap that could not be decoded, as it has no size.
    if (!(_size.x > 0 && _size.y > 0)) throw AssetError(path, "it is not a picture with a width and a height");
}

Patch Sprite::PatchAt(PatchCache& cache, float scale) const {
    const float side = std::max(_size.x, _size.y);
    if (side * scale < OversampledSide) scale *= Oversampling;
    // At least one pixel along the longer side; a bitmap file is never enlarged.
    scale = std::clamp(scale, 1 / side, _isVector ? LargestSide / side : 1);
    const float steps = _isVector ? StepsPerDoubling : 1;
    // Rounds up, so the patch is shrunk rather than stretched when drawn. An SVG of side 100 at
    // scale 2 is oversampled to 2.6, log2 of which is 1.38; doubled and rounded up that is step 3,
    // a scale of 2.83. The small subtraction keeps an exact step from slipping to the next through
    // rounding errors.
    const int step = int(std::ceil(std::log2(scale) * steps - 1e-3f));

    const PatchCache::Key key{.Source = _source, .Size = step};
    if (const Patch* cached = cache.Find(key)) return *cached;
    return cache.Add(key, Rasterise(std::exp2(float(step) / steps)));
}

Bitmap Sprite::Rasterise(float scale) const {
    Bitmap bitmap = Decode(_bytes, _isVector, _isVector ? glm::max(glm::round(_size * scale), Vec2(1)) : Vec2(0));
    if (bitmap.Pixels.empty()) {
        Log::Error("Sprite '{}' cannot be drawn: {}", _name, IMG_GetError());
        // PatchAt caches this pixel like any other result, so a failure is not decoded and logged
        // again at every draw.
        return Bitmap(1, 1);
    }
    // Steps of a bitmap file are whole powers of two, so a scale of 0.25 takes exactly two
    // halvings, unless a side reaches one pixel first.
    for (; !_isVector && scale < 1 && std::min(bitmap.Width, bitmap.Height) > 1; scale *= 2) bitmap = Halved(bitmap);
    return bitmap;
}

}  // namespace rt
