#pragma once

#include <memory>
#include <string>

#include "engine/ui/Alignment.h"

namespace rt {

class PatchCache;
struct Bitmap;
struct Patch;

/// A picture from an .svg or .png file. An SVG is rasterised for the size at which it is shown.
///
/// `data-border="left top right bottom"` on an SVG's root element makes images slice it.
class Sprite {
public:
    /// Throws AssetError if the bytes are no picture.
    Sprite(const std::string& path, std::string bytes);

    /// The file's name without its ending.
    const std::string& Name() const { return _name; }
    /// Its own size, in canvas units.
    Vec2 Size() const { return _size; }
    const Insets& Border() const { return _border; }
    bool IsSliced() const { return _border.Total() != Vec2(0); }

    /// Sharp when drawn with this many screen pixels to each of its own units.
    Patch PatchAt(PatchCache& cache, float scale) const;

private:
    Bitmap Rasterise(float scale) const;

    std::string _name, _bytes;
    bool _isVector;
    Vec2 _size{0};
    Insets _border;
    uint32_t _source;
};

}  // namespace rt
