#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/gl/Object.h"

namespace rt::gl {

/// A linked pair of shaders. Setting a uniform that this variant lacks does nothing.
class Program {
public:
    /// Throws `GraphicsError` with the compiler's message.
    Program(const std::string& defines, const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }

    // These act on the program in use; the names are string literals, which are told apart by their addresses.
    void Set(const char* name, int value) { glUniform1i(Locate(name), value); }
    void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
    void Set(const char* name, const Vec3& value) { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Vec4& value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Locate(const char* name);

    GLuint _name;
    std::unordered_map<const char*, GLint> _locations;
};

}  // namespace rt::gl
