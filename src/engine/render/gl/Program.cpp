/*
 * Builds one program from two sources, with the defines choosing the variant. The constructor
 * compiles and attaches both stages, then links them, and a failure throws with the driver's log.
 * Uniforms are looked up on first use and remembered.
 */
#include "engine/render/gl/Program.h"

#include <array>

#include "engine/render/output/GraphicsError.h"

namespace rt::gl {
namespace {

constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";
using Message = std::array<char, 512>;

void Attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The version line must come first in a shader, so the defines go after the preamble.
    const std::array parts{Preamble, defines.c_str(), source};
    glShaderSource(shader, GLsizei(parts.size()), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Message message{};
    glGetShaderInfoLog(shader, GLsizei(message.size()), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here and lives until the program lets it go.
    glDeleteShader(shader);
    if (!compiled) throw GraphicsError("The graphics driver can not compile a shader", message.data());
}

}  // namespace

Program::Program(const std::string& defines, const char* vertexSource, const char* fragmentSource) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_name);
    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    Message message{};
    glGetProgramInfoLog(_name, GLsizei(message.size()), nullptr, message.data());
    throw GraphicsError("The graphics driver can not link a shader", message.data());
}

GLint Program::Locate(const char* name) {
    const auto [entry, isNew] = _locations.try_emplace(name);
    // A missing uniform gives -1, which is kept like any other location and which the glUniform
    // calls ignore.
    if (isNew) entry->second = glGetUniformLocation(_name, name);
    return entry->second;
}

}  // namespace rt::gl
