#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/gpu/GpuDevice.h"

namespace engine {

ENGINE_REGISTER(Texture);

void TextureSampling::Describe(TypeBuilder<TextureSampling>& type) {
    type.Field("repeats", &TextureSampling::repeats)
        .Field("smooth", &TextureSampling::smooth)
        .Field("mipmaps", &TextureSampling::mipmaps);
}

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Base<Asset>()
        .Field("width", &Texture::_width)
        .Field("height", &Texture::_height)
        .Field("sampling", &Texture::_sampling)
        .Property("file", &Texture::File, &Texture::SetFile);
}

Ref<Texture> Texture::Create(Image image, TextureSampling sampling) {
    const Ref<Texture> texture = Asset::Create<Texture>();
    texture->SetPixels(std::move(image));
    texture->SetSampling(sampling);
    return texture;
}

Ref<Texture> Texture::FromFileBytes(ByteView file, TextureSampling sampling) {
    std::optional<Image> image = Image::Decode(file);
    return image ? Create(std::move(*image), sampling) : nullptr;
}

Bytes Texture::File() const {
    return _image.Pixels().empty() ? _file : _image.EncodePng();
}

void Texture::SetFile(Bytes file) {
    _file = std::move(file);
    _image = {};
    _gpu.Invalidate();
}

void Texture::SetSampling(TextureSampling sampling) {
    _sampling = sampling;
    _gpu.Invalidate();
}

const Image& Texture::Pixels() const {
    if (_image.Pixels().empty() && !_file.empty()) {
        _image = Image::Decode(_file).value_or(Image(1, 1));
    }
    return _image;
}

void Texture::SetPixels(Image image) {
    SetSize(image.Width(), image.Height());
    _image = std::move(image);
    _file.clear();
}

void Texture::Paste(const Image& part, int x, int y) {
    Pixels();
    _image.Paste(part, x, y);
    _file.clear();
    if (_sampling.mipmaps) {
        _gpu.Invalidate();
        return;
    }
    _firstPastedRow = _endOfPastedRows > 0 ? std::min(_firstPastedRow, y) : y;
    _endOfPastedRows = std::max(_endOfPastedRows, y + part.Height());
}

void Texture::UploadPastedRows() const {
    if (const int count = std::exchange(_endOfPastedRows, 0) - _firstPastedRow; count > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstPastedRow, _width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                        _image.Row(_firstPastedRow).data());
    }
}

void Texture::SetSize(int width, int height) {
    _width = width;
    _height = height;
    _gpu.Invalidate();
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _gpu.Name());
    if (!_gpu.TakeStale()) {
        UploadPastedRows();
        return;
    }
    _endOfPastedRows = 0;
    const Image& image = Pixels();
    // The sampling goes first, so that a mipmapped texture gets room for its smaller copies along with its pixels.
    // Given after them, the software driver made the texture again, copies and all, as the copies were made, and held
    // both until the heap was trimmed.
    ApplySampling(_sampling);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    if (_sampling.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // The GL texture holds the pixels now, and without a GPU that is a copy in this process too. A baked picture can be
    // decoded again if they are asked for, so only its compressed bytes stay.
    if (!_file.empty()) {
        _image = {};
    }
}

void Texture::ApplySampling(TextureSampling sampling) {
    const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint enlarging = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    // Blending two levels doubles the pixels read.
    const GLint amongLevels = GpuDevice::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? amongLevels : enlarging);
}

}  // namespace engine
