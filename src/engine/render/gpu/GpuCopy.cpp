/*
 * Makes, tracks and deletes one GL object per copy, and knows which GL context it came from. Each
 * context has a number; a copy that holds another number than the current one owns nothing usable,
 * so its next `Name` makes a new object and marks it stale. `ForgetAll` thus reaches every copy at
 * once, without a list of them.
 */
#include "engine/render/gpu/GpuCopy.h"

#include <utility>

#include <GLES3/gl3.h>

namespace engine {

namespace {

constinit int currentContext = 1;

}  // namespace

GpuCopy::~GpuCopy() {
    // A name from a lost context is dropped, not deleted, since the same number may now belong to
    // another object.
    if (_name == 0 || _context != currentContext) {
        return;
    }
    switch (_kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &_name);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &_name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &_name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &_name);
            break;
        case Kind::Program:
            glDeleteProgram(_name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &_name);
            break;
    }
}

unsigned GpuCopy::Name() {
    if (_context == currentContext) {
        return _name;
    }
    switch (_kind) {
        case Kind::Buffer:
            glGenBuffers(1, &_name);
            break;
        case Kind::Texture:
            glGenTextures(1, &_name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &_name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &_name);
            break;
        case Kind::Program:
            _name = glCreateProgram();
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &_name);
            break;
    }
    _context = currentContext;
    _stale = true;
    return _name;
}

bool GpuCopy::IsCurrent() const {
    return _name != 0 && _context == currentContext;
}

bool GpuCopy::TakeStale() {
    // `Name` comes first, since making the object is what sets the flag in a new context.
    Name();
    return std::exchange(_stale, false);
}

void GpuCopy::ForgetAll() {
    ++currentContext;
}

}  // namespace engine
