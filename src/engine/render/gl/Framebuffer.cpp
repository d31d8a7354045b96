/*
 * Builds a colour texture with depth and, when buffered, a second framebuffer that takes the
 * drawing until Resolve copies it into the texture.
 */
#include "engine/render/gl/Framebuffer.h"

namespace rt::gl {

Framebuffer::Framebuffer(int width, int height, int samples, bool kept)
    : _width(width), _height(height), _samples(samples), _buffered(kept || samples > 1), _image(MakeTexture(GL_RGBA8, width, height)) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _image, 0);
    if (_buffered) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
        attach(_colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Goes to the framebuffer bound last, which is the one that Name returns. Depth is never
    // resolved.
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Framebuffer::Resolve() const {
    if (!_buffered) return;
    // A blit obeys the scissor test, so a leftover clip would copy only part of the picture. The
    // texture's framebuffer stays bound for drawing afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace rt::gl
