#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace rt::gl {

/// Owns one OpenGL object.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &_name); }
    Object(Object&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~Object() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using BufferObject = Object<glGenBuffers, glDeleteBuffers>;
using VertexArrayObject = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using FramebufferObject = Object<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferObject = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A bilinear, clamped texture with undefined contents, left bound.
TextureObject MakeTexture(GLenum format, int width, int height);

/// Feeds a shader input from the bound array buffer. Bytes arrive as 0 to 1.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

void SetEnabled(GLenum capability, bool enabled);

}  // namespace rt::gl
