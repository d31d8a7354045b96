#pragma once

#include <span>
#include <vector>

#include "engine/render/surface/Pixel.h"
#include "engine/render/surface/Revision.h"

namespace rt {

/// An image with premultiplied alpha, sampled bilinearly. Rows run from the top, and uv (0, 0) is the top left corner.
class Texture {
public:
    /// Transparent black.
    Texture(int width, int height);
    virtual ~Texture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    Pixel At(int x, int y) const { return _pixels[size_t(y) * size_t(_width) + size_t(x)]; }

    /// Replaces a region (from the top left) with tightly packed rows. Only what has changed is uploaded again.
    void Write(PixelRect region, std::span<const Pixel> pixels);

    /// Promises that it will not be written or read again. Once drawn, its pixels then exist only in that graphics device.
    void Seal() { _sealed = true; }

    const Revision& Version() const { return _revision; }
    /// For the renderer: what has been written since it last asked.
    PixelRect TakeDirtyRegion() const;
    /// For the renderer: it has all the pixels.
    void Uploaded() const;

protected:
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels) : _width(width), _height(height) {}

private:
    int _width, _height;
    bool _sealed = false;
    mutable std::vector<Pixel> _pixels;
    mutable PixelRect _dirty;
    Revision _revision;
};

/// A texture that a camera draws into. Its pixels exist only on the GPU.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height, WithoutPixels{}) {}
};

}  // namespace rt
