#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/surface/Texture.h"

struct WebPAnimEncoder;

namespace rt {

/// Records pictures of one size as an animated WebP for a `VideoPlayer`. Failures throw `GraphicsError`.
class ClipWriter {
public:
    /// `quality` runs from 0 to 100.
    ClipWriter(int width, int height, float framesPerSecond, float quality = 60);

    void Add(const Texture& frame);
    /// Ends the recording.
    void Save(const std::filesystem::path& file);

private:
    int Milliseconds() const;

    std::unique_ptr<WebPAnimEncoder, void (*)(WebPAnimEncoder*)> _encoder;
    float _framesPerSecond, _quality;
    int _frames = 0;
};

}  // namespace rt
