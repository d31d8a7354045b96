#pragma once

#include <vector>

#include "engine/render/surface/Pixel.h"

namespace rt {

/// Premultiplied pixels on their way into a texture, rows from the top.
struct Bitmap {
    int Width = 0, Height = 0;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(size_t(width) * size_t(height)) {}

    Pixel& At(int x, int y) { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
    const Pixel& At(int x, int y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
};

}  // namespace rt
