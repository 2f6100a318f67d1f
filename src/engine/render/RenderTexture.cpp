/*
 * Gives a camera's picture its GL texture and the canvas that draws into it. Bind makes
 * transparent storage whenever the old is stale, PreparedCanvas binds first and then hands the
 * canvas the size, samples and texture name, and ReadPixels reads through that canvas. A Clear
 * therefore takes effect at the next of these calls.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/gpu/Canvas.h"
#include "engine/render/gpu/GpuDevice.h"

namespace engine {

ENGINE_REGISTER(RenderTexture);

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Base<Texture>().Field("smoothEdges", &RenderTexture::_smoothEdges);
}

Ref<RenderTexture> RenderTexture::Create(int width, int height) {
    const Ref<RenderTexture> texture = Asset::Create<RenderTexture>();
    texture->SetSize(std::clamp(width, 1, Image::MAX_SIDE), std::clamp(height, 1, Image::MAX_SIDE));
    return texture;
}

RenderTexture::RenderTexture() : _canvas(std::make_unique<Canvas>()) {}

RenderTexture::~RenderTexture() = default;

Image RenderTexture::ReadPixels() const {
    constexpr int OPAQUE = 255;
    Image image = PreparedCanvas().Read();
    for (Color32& pixel : image.Pixels()) {
        // Divides by alpha, rounded to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. Alpha 0 has no colour to recover, and the minimum caps a channel that exceeds its
        // alpha.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = pixel.a == 0 ? 0 : std::min((*channel * OPAQUE + pixel.a / 2) / pixel.a, OPAQUE);
        }
    }
    return image;
}

void RenderTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _gpu.Name());
    if (_gpu.TakeStale()) {
        const Image transparent(Width(), Height());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     transparent.Pixels().data());
        ApplySampling({.repeats = Sampling().repeats, .smooth = Sampling().smooth});
        // The texture's storage was just replaced under the same name, so the canvas must not rely
        // on what it prepared for the old one.
        _canvas->Invalidate();
    }
}

Canvas& RenderTexture::PreparedCanvas() const {
    Bind();
    _canvas->Prepare(Width(), Height(), _smoothEdges ? GpuDevice::Samples() : 0, _gpu.Name());
    return *_canvas;
}

}  // namespace engine
