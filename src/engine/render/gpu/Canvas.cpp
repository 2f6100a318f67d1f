/*
 * Manages an off-screen picture, with a second, multisampled set of buffers when samples are asked
 * for. Prepare comes first, then Begin, the drawing, and Finish, which resolves into the plain
 * framebuffer. Read and CopyToWindow take from that one, so with multisampling they show nothing
 * new until Finish has run.
 */
#include "engine/render/gpu/Canvas.h"

#include <GLES3/gl3.h>

namespace engine {

void Canvas::Prepare(int width, int height, int samples, unsigned texture) {
    // TakeStale stands first so that it is called every time, whatever the sizes say.
    if (!_plain.framebuffer.TakeStale() && width == _width && height == _height && samples == _samples) {
        return;
    }
    _width = width;
    _height = height;
    _samples = samples;

    glBindFramebuffer(GL_FRAMEBUFFER, _plain.framebuffer.Name());
    if (texture != 0) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    } else {
        Attach(_plain.color, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    }
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.framebuffer.Name());
        Attach(_multisampled.color, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    }
    // Attaches to whichever framebuffer was bound last, which is the one that gets drawn on. With
    // multisampling, the plain one only receives resolved colour and needs no depth.
    Attach(samples > 0 ? _multisampled.depth : _plain.depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
}

void Canvas::Attach(GpuCopy& buffer, unsigned attachment, unsigned format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void Canvas::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, (_samples > 0 ? _multisampled : _plain).framebuffer.Name());
}

void Canvas::Finish() {
    if (_samples > 0) {
        CopyFrom(_multisampled, _plain.framebuffer.Name(), 0, 0);
    }
}

Image Canvas::Read() {
    Image image(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain.framebuffer.Name());
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    return image;
}

void Canvas::CopyToWindow(int left, int bottom) {
    CopyFrom(_plain, 0, left, bottom);
}

void Canvas::CopyFrom(Buffers& source, unsigned destination, int left, int bottom) const {
    // The scissor test would clip the copy.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Both rectangles have the same size, so no filtering is needed, and a multisampled source can
    // be resolved.
    glBlitFramebuffer(0, 0, _width, _height, left, bottom, left + _width, bottom + _height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace engine
