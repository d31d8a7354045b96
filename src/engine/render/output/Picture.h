#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/surface/Texture.h"

namespace rt {

/// A texture's pixels with ordinary alpha, as files keep them.
std::vector<Pixel> Unpremultiplied(const Texture& picture);

/// The region lies within the picture.
Texture Cropped(const Texture& picture, PixelRect region);

/// Averages blocks of `factor` by `factor` pixels.
Texture Shrunk(const Texture& picture, int factor);

/// Creates the file's folder if need be. Throws `GraphicsError`.
void SavePng(const Texture& picture, const std::filesystem::path& file);

}  // namespace rt
