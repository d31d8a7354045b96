#pragma once

#include "engine/render/gl/Object.h"

namespace rt::gl {

/// A colour texture with a depth buffer to draw into, through a multisampled buffer if `samples` is above 1.
class Framebuffer {
public:
    Framebuffer(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const { return width == _width && height == _height && samples == _samples; }
    /// Where to draw.
    GLuint Name() const { return _samples > 1 ? _multisampled : _resolved; }
    /// Brings `Image` up to date with what was drawn.
    void Resolve() const;
    GLuint Image() const { return _image; }

private:
    int _width, _height, _samples;
    TextureObject _image;
    RenderbufferObject _colorSamples, _depth;
    FramebufferObject _resolved, _multisampled;
};

}  // namespace rt::gl
