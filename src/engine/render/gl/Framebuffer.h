#pragma once

#include "engine/render/gl/Object.h"

namespace rt::gl {

/// A colour texture with a depth buffer to draw into, through a multisampled buffer if `samples` is above 1.
class Framebuffer {
public:
    /// `kept`: drawn through a buffer of its own even with one sample, so that the texture keeps showing the last whole
    /// picture while the next one takes several frames to draw.
    Framebuffer(int width, int height, int samples, bool kept = false);

    bool Matches(int width, int height, int samples) const { return width == _width && height == _height && samples == _samples; }
    /// Where to draw.
    GLuint Name() const { return _buffered ? _multisampled : _resolved; }
    /// Brings `Image` up to date with what was drawn.
    void Resolve() const;
    GLuint Image() const { return _image; }

private:
    int _width, _height, _samples;
    bool _buffered;
    TextureObject _image;
    RenderbufferObject _colorSamples, _depth;
    FramebufferObject _resolved, _multisampled;
};

}  // namespace rt::gl
