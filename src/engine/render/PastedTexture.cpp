/*
 * Gathers pasted pictures in memory and uploads them at the next `Bind`, so that pasting needs no
 * GL calls. Uploaded parts are dropped, so pixels that go with a lost context cannot be restored
 * from here. `HasLostPixels` reports that until `Clear` starts the texture over, after which its
 * user can paste again.
 */
#include "engine/render/PastedTexture.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

/// Rows of transparent pixels uploaded at a time when the texture starts over: a small buffer, where one of the whole
/// texture would be a large one for an instant.
constexpr int CLEARED_ROWS = 64;

}  // namespace

ENGINE_REGISTER(PastedTexture);

void PastedTexture::Describe(TypeBuilder<PastedTexture>& type) {
    type.Base<Texture>();
}

Ref<PastedTexture> PastedTexture::Create(int width, int height) {
    const Ref<PastedTexture> texture = Asset::Create<PastedTexture>();
    texture->Clear(width, height);
    return texture;
}

// Either a `Bind` has noticed the loss already, or none has run since it happened.
bool PastedTexture::HasLostPixels() const {
    return _hasLostPixels || (_isUploaded && !_gpu.IsCurrent());
}

void PastedTexture::Clear(int width, int height) {
    if (width < 0 || height < 0 || width > Image::MAX_SIDE || height > Image::MAX_SIDE) {
        throw ArgumentRangeError(fmt::format("A texture cannot be {} by {}.", width, height));
    }
    SetSize(width, height);
    _waiting.clear();
    _isUploaded = false;
    _hasLostPixels = false;
}

void PastedTexture::Paste(Image part, int x, int y) {
    if (x < 0 || y < 0 || x + part.Width() > Width() || y + part.Height() > Height()) {
        throw ArgumentRangeError(fmt::format("A part of {} by {} at ({}, {}) does not fit a texture of {} by {}.",
                                             part.Width(), part.Height(), x, y, Width(), Height()));
    }
    _waiting.push_back({std::move(part), x, y});
}

void PastedTexture::Bind() const {
    // A change of sampling leaves the GL texture as it was, but a new context has none of it.
    const bool holdsPixels = _isUploaded && _gpu.IsCurrent();
    // Noted for good here, because `_isUploaded` is soon set for the fresh, transparent texture,
    // and the loss could no longer be told from it.
    _hasLostPixels = _hasLostPixels || (_isUploaded && !holdsPixels);
    glBindTexture(GL_TEXTURE_2D, _gpu.Name());
    const bool isStale = _gpu.TakeStale();
    if (isStale && !holdsPixels) {
        UploadTransparent();
        _isUploaded = true;
    }
    if (isStale) {
        ApplySampling(Sampling());
    }
    // A stale texture goes on even with nothing waiting, since its new sampling may ask for
    // mipmaps that were never made.
    if (!isStale && _waiting.empty()) {
        return;
    }
    // Uploaded in the order of pasting, so where parts overlap the later one wins.
    for (const Part& part : _waiting) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, part.x, part.y, part.image.Width(), part.image.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, part.image.Pixels().data());
    }
    _waiting.clear();
    if (Sampling().mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void PastedTexture::UploadTransparent() const {
    // A null pointer only reserves the storage and leaves its contents undefined, hence the strips
    // that follow.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const Image transparent(Width(), std::min(Height(), CLEARED_ROWS));
    // A height of 150 is cleared in strips of 64, 64 and 22 rows.
    for (int row = 0; row < Height(); row += CLEARED_ROWS) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, Width(), std::min(CLEARED_ROWS, Height() - row), GL_RGBA,
                        GL_UNSIGNED_BYTE, transparent.Pixels().data());
    }
}

}  // namespace engine
