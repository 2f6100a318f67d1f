#pragma once

#include "engine/assets/Asset.h"
#include "engine/reflect/Described.h"
#include "engine/render/Image.h"
#include "engine/render/gpu/GpuCopy.h"

namespace engine {

/// How a texture is read between and beyond its pixels.
struct TextureSampling {
    static void Describe(TypeBuilder<TextureSampling>& type);

    bool repeats = false;  ///< Else the edge pixels stretch outward.
    bool smooth = true;    ///< Else pixels show as squares.
    bool mipmaps = false;  ///< For what is seen from afar.
};

/// A picture to draw with. A baked one stays compressed until its pixels are first needed, and again once the GL
/// texture holds them.
class Texture : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);

    static Ref<Texture> Create(Image image, TextureSampling sampling = {});
    /// From the bytes of a PNG or JPEG file; none, and a logged error, if they are damaged.
    static Ref<Texture> FromFileBytes(ByteView file, TextureSampling sampling = {});

    int Width() const { return _width; }
    int Height() const { return _height; }

    const TextureSampling& Sampling() const { return _sampling; }
    void SetSampling(TextureSampling sampling);

    const Image& Pixels() const;
    /// The texture takes the image's size.
    void SetPixels(Image image);
    /// Overwrites the part whose bottom left corner is at (x, y).
    void Paste(const Image& part, int x, int y);

    /// Whether colours are stored already multiplied by their alpha. Such a texel can add light without covering.
    virtual bool IsPremultiplied() const { return _isPremultiplied; }
    void SetPremultiplied(bool isPremultiplied) { _isPremultiplied = isPremultiplied; }

    /// Brings the GL texture up to date and binds it. For the renderer.
    virtual void Bind() const;

protected:
    void SetSize(int width, int height);
    static void ApplySampling(TextureSampling sampling);

    mutable GpuCopy _gpu{GpuCopy::Kind::Texture};

private:
    Bytes File() const;
    void SetFile(Bytes file);
    void UploadPastedRows() const;

    int _width = 0;
    int _height = 0;
    TextureSampling _sampling;
    bool _isPremultiplied = false;
    Bytes _file;  ///< The compressed picture, until it is changed.
    mutable Image _image;
    mutable int _firstPastedRow = 0;  ///< These rows have changed since the last upload.
    mutable int _endOfPastedRows = 0;
};

}  // namespace engine
