/*
 * Builds one variant of a shader into a GL program and keeps its uniforms up to date with few GL
 * calls. Both stages come from the same source, each behind its own prelude. `Prepare` links when
 * the `GpuCopy` is stale and lists the uniforms that the program really uses; `Use` then selects
 * the program and sends the values of a pass, and `SetValues` those of a draw call. A material
 * uniform takes its value from the call, the material, the globals or the shader's defaults, in
 * that order.
 */
#include "engine/render/gpu/ShaderProgram.h"

#include <algorithm>
#include <array>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <GLES3/gl3.h>

#include "engine/platform/Console.h"

namespace engine {

namespace {

// High precision throughout: in software, half floats are slower.
constexpr std::string_view COMMON_PRELUDE = R"(
precision highp float;
uniform vec3 cameraPosition;
uniform float time;
)";

// Each column of `placement` holds one row of the transform, so the vector stands on the left of
// the product. The locations must agree with the `VertexInput` values that `MeshBinding` uses.
// Bending shifts by the square of w, and the later division by w leaves a shift that grows with
// distance: for a `_Distort.x` of 0.001, it is 0.01 at w = 10 and 0.02 at w = 20.
constexpr std::string_view VERTEX_PRELUDE = R"(
#define VERTEX
#define VARYING out
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec2 secondUv;
layout(location = 5) in mat3x4 placement;
uniform mat4 viewProjection;
uniform mat4 viewRotation;
uniform vec4 textureTransform;
uniform vec4 _Distort;

vec3 FromCamera(vec3 point) { return vec4(point, 1.0) * placement; }
vec3 ViewDirection(vec3 direction) { return normalize(mat3(viewRotation) * (vec4(direction, 0.0) * placement)); }
vec2 TextureUv() { return uv * textureTransform.xy + textureTransform.zw; }

vec4 Project(vec3 fromCamera) {
    vec4 projected = viewProjection * vec4(fromCamera, 1.0);
#ifdef BENT
    projected.xy += _Distort.xy * projected.w * projected.w;
#endif
    return projected;
}
)";

constexpr std::string_view FRAGMENT_PRELUDE = R"(
#define FRAGMENT
#define VARYING in
uniform highp sampler2D mainTexture;
out vec4 pixel;
)";

/// Set by the renderer itself, and so never looked for in a material.
constexpr std::string_view ENGINE_UNIFORMS[] = {"cameraPosition", "time", "textureTransform"};

constexpr int MESSAGE_LIMIT = 2048;
constexpr int NAME_LIMIT = 128;

/// Our pragmas hold text that need not be GLSL tokens. Commenting them out keeps the line numbers.
std::string WithoutPragmas(std::string source) {
    for (std::size_t at = source.find("#pragma"); at != source.npos; at = source.find("#pragma", at)) {
        // Overwrites just the `#p`, so the text keeps its length, and the next search from the
        // same place sees `//ragma` and moves on.
        source.replace(at, 2, "//");
    }
    return source;
}

std::string StageText(const Shader& shader, ShaderVariant variant, std::string_view prelude) {
    // `#version` has to be the first line, and the variant's macros must come before the vertex
    // prelude, which tests `BENT`.
    std::string text = "#version 300 es\n";
    text += variant.textured ? "#define TEXTURED\n" : "";
    text += variant.premultiplied ? "#define PREMULTIPLIED\n" : "";
    text += variant.bent ? "#define BENT\n" : "";
    text += COMMON_PRELUDE;
    text += prelude;
    // Line numbers restart here, so the compiler's messages count from the shader's own text.
    return text + "#line 1\n" + WithoutPragmas(shader.Source());
}

/// A compiled stage, attached to its program until the program is linked.
struct Stage {
    GLuint name = 0;
    std::string problems;  ///< What the compiler had to say if it failed.
};

Stage AttachStage(GLuint program, GLenum kind, const std::string& text) {
    const GLuint stage = glCreateShader(kind);
    const char* start = text.c_str();
    glShaderSource(stage, 1, &start, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);

    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    std::array<char, MESSAGE_LIMIT> message{};
    if (!compiled) {
        glGetShaderInfoLog(stage, MESSAGE_LIMIT, nullptr, message.data());
    }
    return {stage, message.data()};
}

/// A linked program needs its stages no more; while they stay attached, the driver keeps their compiled forms too.
void DropStage(GLuint program, const Stage& stage) {
    glDetachShader(program, stage.name);
    glDeleteShader(stage.name);
}

constinit bool hasCompiled = false;

// A 0 marks a uniform that materials can't set. That rules out matrices and samplers, which is why
// `ENGINE_UNIFORMS` need not name `viewProjection` or `mainTexture`.
int ComponentsOf(GLenum type) {
    switch (type) {
        case GL_FLOAT:
            return 1;
        case GL_FLOAT_VEC2:
            return 2;
        case GL_FLOAT_VEC3:
            return 3;
        case GL_FLOAT_VEC4:
            return 4;
        default:
            return 0;
    }
}

const Vec4* FindIn(const ShaderValues* values, std::string_view name) {
    return values ? values->Find(name) : nullptr;
}

}  // namespace

bool ShaderProgram::Prepare(const Shader& shader, ShaderVariant variant) {
    // The flag is taken even if linking then fails, so a broken shader is compiled and reported
    // once, not on every draw, until the copy is invalidated or the context replaced.
    if (_gpu.TakeStale()) {
        _linked = Link(shader, variant);
        if (_linked) {
            FindUniforms();
        }
    }
    return _linked;
}

bool ShaderProgram::Link(const Shader& shader, ShaderVariant variant) {
    const GLuint program = _gpu.Name();
    const Stage vertex = AttachStage(program, GL_VERTEX_SHADER, StageText(shader, variant, VERTEX_PRELUDE));
    const Stage fragment = AttachStage(program, GL_FRAGMENT_SHADER, StageText(shader, variant, FRAGMENT_PRELUDE));
    glLinkProgram(program);
    DropStage(program, vertex);
    DropStage(program, fragment);
    hasCompiled = true;
    const std::string problems = vertex.problems + fragment.problems;

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Failed stages are not caught earlier, because linking them fails as well, and one message
    // can then carry the problems of both stages and of the link.
    if (!linked) {
        std::array<char, MESSAGE_LIMIT> message{};
        glGetProgramInfoLog(program, MESSAGE_LIMIT, nullptr, message.data());
        Console::Error("The shader '" + shader.Settings().name + "' does not compile:\n" + problems + message.data());
    }
    return linked;
}

void ShaderProgram::ReleaseCompiler() {
    // The flag is shared by all programs, so a call does nothing unless one has been linked since
    // the last.
    if (std::exchange(hasCompiled, false)) {
        glReleaseShaderCompiler();
#if defined(__GLIBC__)
        // Compiling leaves holes all through the heap, which the C library would otherwise keep.
        malloc_trim(0);
#endif
    }
}

void ShaderProgram::FindUniforms() {
    const GLuint program = _gpu.Name();
    // Makes the next pass send its values again, since a newly linked program holds none of them.
    _pass = 0;
    // A uniform that the shader leaves unused has location -1, which the `glUniform` calls ignore.
    _viewProjection = glGetUniformLocation(program, "viewProjection");
    _viewRotation = glGetUniformLocation(program, "viewRotation");
    _cameraPosition = glGetUniformLocation(program, "cameraPosition");
    _time = glGetUniformLocation(program, "time");
    _textureTransform = {.location = glGetUniformLocation(program, "textureTransform"), .components = 4};

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    _values.clear();
    for (GLint index = 0; index < count; ++index) {
        std::array<char, NAME_LIMIT> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, NAME_LIMIT, nullptr, &size, &type, name.data());
        if (ComponentsOf(type) > 0 && std::ranges::count(ENGINE_UNIFORMS, std::string_view(name.data())) == 0) {
            _values.push_back({name.data(), glGetUniformLocation(program, name.data()), ComponentsOf(type)});
        }
    }
}

void ShaderProgram::Use(const PassValues& pass, const ShaderValues& defaults) {
    glUseProgram(_gpu.Name());
    // GL keeps uniform values in the program object, so further calls in the same pass can skip
    // them, even if another program was in use in between.
    if (std::exchange(_pass, pass.number) == pass.number) {
        return;
    }
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniformMatrix4fv(_viewRotation, 1, GL_FALSE, &pass.viewRotation[0][0]);
    glUniform3fv(_cameraPosition, 1, &pass.cameraPosition.x);
    glUniform1f(_time, pass.time);
    for (Uniform& uniform : _values) {
        const Vec4* global = ShaderValues::Globals().Find(uniform.name);
        // Looked up once a pass, so a global that changes between two calls of a list takes effect
        // for this program in the next list.
        uniform.fallback = global ? *global : defaults.GetVector(uniform.name);
    }
}

void ShaderProgram::SetValues(const ShaderValues* parameters, const ShaderValues* material,
                              Vec4 textureScaleAndOffset) {
    _textureTransform.Send(textureScaleAndOffset);
    // Each value is resolved anew for every call, so one that the last call's parameters had set
    // goes back to the material's or the fallback when this call lacks it.
    for (Uniform& uniform : _values) {
        const Vec4* value = FindIn(parameters, uniform.name);
        value = value ? value : FindIn(material, uniform.name);
        uniform.Send(value ? *value : uniform.fallback);
    }
}

void ShaderProgram::Uniform::Send(Vec4 value) {
    // Neighbouring calls often agree, and the program still holds what was sent last. What is sent
    // goes to the program in use, so `Use` must come first.
    if (sent == value) {
        return;
    }
    sent = value;
    switch (components) {
        case 1:
            glUniform1fv(location, 1, &value.x);
            break;
        case 2:
            glUniform2fv(location, 1, &value.x);
            break;
        case 3:
            glUniform3fv(location, 1, &value.x);
            break;
        default:
            glUniform4fv(location, 1, &value.x);
            break;
    }
}

}  // namespace engine
