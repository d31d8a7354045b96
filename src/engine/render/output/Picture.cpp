/*
 * Derives new pictures from premultiplied textures and writes them as PNG files. Cropping and
 * shrinking keep the alpha premultiplied; saving converts a copy to ordinary alpha and lays an SDL
 * surface over it.
 */
#include "engine/render/output/Picture.h"

#include <SDL_image.h>

#include "engine/render/output/GraphicsError.h"

namespace rt {

std::vector<Pixel> Unpremultiplied(const Texture& picture) {
    std::vector<Pixel> pixels(picture.Pixels().begin(), picture.Pixels().end());
    for (Pixel& pixel : pixels) {
        if (pixel.A == 0) continue;
        // Dividing two bytes gives a share of 1 directly: 64 at alpha 128 is 0.5, stored as 128. A
        // channel above its alpha is clamped to 255.
        for (uint8_t* channel : {&pixel.R, &pixel.G, &pixel.B}) *channel = Pixel::Byte(float(*channel) / float(pixel.A));
    }
    return pixels;
}

Texture Cropped(const Texture& picture, PixelRect region) {
    Texture part(region.Width, region.Height);
    for (int y = 0; y < region.Height; ++y) {
        const int rowStart = (region.Y + y) * picture.Width() + region.X;
        part.Write({0, y, region.Width, 1}, picture.Pixels().subspan(size_t(rowStart), size_t(region.Width)));
    }
    return part;
}

Texture Shrunk(const Texture& picture, int factor) {
    // Whole division drops what is left over at the right and bottom: 10 pixels at factor 4 give
    // 2. The factor must not be 0.
    Texture small(picture.Width() / factor, picture.Height() / factor);
    std::vector<Pixel> pixels;
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x) {
            Vec4 sum(0);
            // One counter walks the block row by row: at factor 2, step 3 reads offset (1, 1).
            // With premultiplied colours, transparent pixels do not tint the average.
            for (int i = 0; i < factor * factor; ++i) sum += picture.At(x * factor + i % factor, y * factor + i / factor).Channels();
            pixels.push_back(Pixel::From(sum / float(factor * factor)));
        }
    }
    small.Write({0, 0, small.Width(), small.Height()}, pixels);
    return small;
}

void SavePng(const Texture& picture, const std::filesystem::path& file) {
    // The surface borrows this memory instead of copying it, so the vector is declared first and
    // outlives it.
    std::vector<Pixel> pixels = Unpremultiplied(picture);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.Width(), picture.Height(), 32, picture.Width() * int(sizeof(Pixel)),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::error_code reportedBySaving;
    std::filesystem::create_directories(file.parent_path(), reportedBySaving);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw GraphicsError("Can not write " + file.string(), SDL_GetError());
}

}  // namespace rt
