#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A texture that is built up from parts pasted into it, and whose pixels only the GL keeps. Each part waits in
/// ordinary memory until the texture is next bound, so the picture is not held a second time beside the renderer's
/// copy. Without a GPU that copy is in this process too, and for a large picture it is megabytes.
///
/// The pixels go with the GL context: once `HasLostPixels` says so, the texture is transparent again and what it
/// showed must be pasted anew. `Pixels` has none to give.
class PastedTexture : public Texture {
public:
    static void Describe(TypeBuilder<PastedTexture>& type);

    /// Transparent, at that size.
    static Ref<PastedTexture> Create(int width, int height);

    /// Starts over transparent, at that size.
    void Clear(int width, int height);
    /// Overwrites the part whose bottom left corner is at (x, y). Throws `ArgumentRangeError` unless `part` fits.
    void Paste(Image part, int x, int y);
    /// Whether the GL context that held the pasted parts is gone, and they with it.
    bool HasLostPixels() const;

    void Bind() const override;

private:
    struct Part {
        Image image;
        int x = 0;
        int y = 0;
    };

    void UploadTransparent() const;

    mutable std::vector<Part> _waiting;
    mutable bool _isUploaded = false;  ///< In the context that `_gpu` was made in.
    mutable bool _hasLostPixels = false;
};

}  // namespace engine
