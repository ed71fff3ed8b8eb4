#pragma once
// A linked shader program and its uniforms by name. Compile and link errors carry the driver's
// log, so a broken shader says what is wrong instead of drawing nothing.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "platform/core/MathTypes.h"

namespace forecourt {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with `error` filled when a stage does not compile or the program does not link.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(program_); }
    bool built() const { return program_ != 0; }

    GLint Uniform(const char* name);
    void Set(const char* name, int value) { glUniform1i(Uniform(name), value); }
    void Set(const char* name, float value) { glUniform1f(Uniform(name), value); }
    void Set(const char* name, const Vector2& value) { glUniform2f(Uniform(name), value.x, value.y); }
    void Set(const char* name, const Vector3& value) { glUniform3f(Uniform(name), value.x, value.y, value.z); }
    void Set(const char* name, const Vector4& value) { glUniform4f(Uniform(name), value.x, value.y, value.z, value.w); }
    void Set(const char* name, const Color& c) { glUniform4f(Uniform(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const Matrix4& value);
    void Set(const char* name, const glm::mat3& value);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace forecourt
