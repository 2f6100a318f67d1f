/*
 * Counts how many fragments land on each pixel by letting the stencil buffer count them during
 * painting. Begin readies the target and the counting state, and the caller then paints. Collect
 * turns the stencil into colours, adds them to the running totals and starts the stencil again
 * from zero; End switches counting off. Collect may be called several times between the two, which
 * keeps busy pixels below the stencil's limit of 255.
 */
#include "engine/render/gpu/FragmentCounter.h"

#include <array>

#include <GLES3/gl3.h>

#include "engine/platform/Console.h"

namespace engine {

namespace {

constexpr int STENCIL_BITS = 8;
constexpr int MOST_IN_A_PIXEL = (1 << STENCIL_BITS) - 1;
constexpr int MESSAGE_LIMIT = 1024;

/// One triangle over the whole target, made from the vertex numbers alone.
constexpr const char* WHOLE_TARGET = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* BIT_VALUE = R"(#version 300 es
precision highp float;
uniform float bitValue;
out vec4 pixel;
void main() {
    pixel = vec4(bitValue, 0.0, 0.0, 1.0);
}
)";

/// Compiles a stage and attaches it, or says why it would not compile and answers 0.
GLuint AttachStage(GLuint program, GLenum kind, const char* text) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // The message is cut to the buffer's size and stays terminated.
        std::array<char, MESSAGE_LIMIT> message{};
        glGetShaderInfoLog(stage, MESSAGE_LIMIT, nullptr, message.data());
        Console::Error(std::string("The fragment counter's shader does not compile:\n") + message.data());
        glDeleteShader(stage);
        return 0;
    }
    glAttachShader(program, stage);
    return stage;
}

/// Once linked, the program needs its stages no more.
void DropStage(GLuint program, GLuint stage) {
    if (stage != 0) {
        glDetachShader(program, stage);
        glDeleteShader(stage);
    }
}

void Attach(GpuCopy& buffer, GLenum attachment, GLenum format, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void CountWhilePainting(FragmentTally tally) {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(MOST_IN_A_PIXEL);
    // The stencil test always passes, so the first operation below is never used. The second
    // applies to fragments that fail the depth test, which only `Tested` counts; the third applies
    // to those that are painted.
    glStencilFunc(GL_ALWAYS, 0, MOST_IN_A_PIXEL);
    // Incrementing saturates at the top, where wrapping would start the count again.
    glStencilOp(GL_KEEP, tally == FragmentTally::Tested ? GL_INCR : GL_KEEP, GL_INCR);
}

}  // namespace

void FragmentCounter::Prepare(int width, int height) {
    // Taken on its own line so that the stale mark is read whether or not the size has changed.
    const bool fresh = _scene.TakeStale();
    if (!fresh && width == _width && height == _height) {
        return;
    }
    _width = width;
    _height = height;
    glBindFramebuffer(GL_FRAMEBUFFER, _scene.Name());
    Attach(_sceneColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
    Attach(_depthStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height);
    // The counts are read from a second colour buffer that shares the stencil, so that the scene's colours stay as
    // drawn while they are read.
    glBindFramebuffer(GL_FRAMEBUFFER, _counts.Name());
    Attach(_countColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
    // Both framebuffers hold the same stencil, so what was counted in one can be tested in the
    // other without a copy.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil.Name());
}

bool FragmentCounter::PrepareProgram() {
    if (!_program.TakeStale()) {
        // The outcome of the last attempt stands, so a failed build is not repeated, or its error
        // logged again, on every Collect.
        return _linked;
    }
    const GLuint program = _program.Name();
    const GLuint vertex = AttachStage(program, GL_VERTEX_SHADER, WHOLE_TARGET);
    const GLuint fragment = AttachStage(program, GL_FRAGMENT_SHADER, BIT_VALUE);
    GLint linked = GL_FALSE;
    // If either stage failed, linking is skipped and `linked` stays false.
    if (vertex != 0 && fragment != 0) {
        glLinkProgram(program);
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
    }
    DropStage(program, vertex);
    DropStage(program, fragment);
    _linked = linked == GL_TRUE;
    _bitValue = glGetUniformLocation(program, "bitValue");
    return _linked;
}

void FragmentCounter::Begin(int width, int height, FragmentTally tally) {
    Prepare(width, height);
    _tally = tally;
    glBindFramebuffer(GL_FRAMEBUFFER, _scene.Name());
    glDisable(GL_SCISSOR_TEST);
    // Clearing obeys the stencil mask, so all bits must be writable first.
    glStencilMask(MOST_IN_A_PIXEL);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    CountWhilePainting(tally);
}

void FragmentCounter::Collect(std::vector<int>& totals) {
    glBindFramebuffer(GL_FRAMEBUFFER, _counts.Name());
    Resolve();
    // Widened before multiplying, so that a large target does not overflow an int. Each pixel
    // takes four bytes.
    _pixels.resize(static_cast<std::size_t>(_width) * _height * 4);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    // Resizing keeps the counts already there and adds new pixels as 0, so one vector can gather
    // several collections.
    totals.resize(static_cast<std::size_t>(_width) * _height);
    for (std::size_t pixel = 0; pixel < totals.size(); ++pixel) {
        totals[pixel] += _pixels[pixel * 4];
    }
    // Clears the shared stencil through the counts framebuffer, then returns to the scene to count
    // on. The viewport, blending, depth and culling state stay as Resolve set them, so the caller
    // must set its own before painting more.
    glStencilMask(MOST_IN_A_PIXEL);
    glClear(GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, _scene.Name());
    CountWhilePainting(_tally);
}

/// Each bit of the stencil, where it is set, adds its own value to the red of the counts: the red is then the count.
void FragmentCounter::Resolve() {
    glViewport(0, 0, _width, _height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The red has already been cleared, so without a working program the totals grow by nothing.
    if (!PrepareProgram()) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Adds each pass to the last, where ordinary painting would replace it.
    glBlendFunc(GL_ONE, GL_ONE);
    // Reading must not alter the counts that later passes still have to test.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glUseProgram(_program.Name());
    glBindVertexArray(_noVertices.Name());
    for (int bit = 0; bit < STENCIL_BITS; ++bit) {
        const int value = 1 << bit;
        // With the value as both reference and mask, only pixels with that bit set pass. A count
        // of 5 passes for bits 0 and 2, which add 1/255 and 4/255, and the red byte reads 5.
        glStencilFunc(GL_EQUAL, value, value);
        glUniform1f(_bitValue, static_cast<float>(value) / MOST_IN_A_PIXEL);
        // The three vertices fall at (-1, -1), (3, -1) and (-1, 3), a triangle that contains the
        // whole target.
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
}

void FragmentCounter::End() {
    glDisable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine
