#pragma once

#include "engine/render/Image.h"
#include "engine/render/gpu/GpuCopy.h"

namespace engine {

/// Colour and depth to draw on, off screen.
class Canvas {
public:
    /// Gives it a size, if it has another. With a `texture` of that size, finished pictures end up there.
    void Prepare(int width, int height, int samples, unsigned texture = 0);

    /// The next `Prepare` starts afresh, because the texture has been given new memory.
    void Invalidate() { _plain.framebuffer.Invalidate(); }

    /// Makes it what draw calls go to.
    void Begin();
    /// Resolves the samples, if there are any.
    void Finish();

    /// These two take the finished picture.
    Image Read();
    void CopyToWindow(int left, int bottom);

private:
    struct Buffers {
        GpuCopy framebuffer{GpuCopy::Kind::Framebuffer};
        GpuCopy color{GpuCopy::Kind::Renderbuffer};
        GpuCopy depth{GpuCopy::Kind::Renderbuffer};
    };

    void Attach(GpuCopy& buffer, unsigned attachment, unsigned format, int samples) const;
    void CopyFrom(Buffers& source, unsigned destination, int left, int bottom) const;

    int _width = 0;
    int _height = 0;
    int _samples = 0;
    Buffers _plain;
    Buffers _multisampled;
};

}  // namespace engine
