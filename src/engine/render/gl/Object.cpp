/*
 * Wraps the few calls that create a texture, describe a vertex input and switch a capability, each
 * acting on the current context.
 */
#include "engine/render/gl/Object.h"

namespace rt::gl {

TextureObject MakeTexture(GLenum format, int width, int height) {
    TextureObject texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // The layout is recorded in the bound vertex array, together with the array buffer bound now.
    // A byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace rt::gl
