#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/runtime/Bytes.h"
#include "foundation/UsingEngine.h"

// Small, lossy pictures and animations for pages that show the game, where a PNG of a 3D scene would be too heavy.

namespace zemlin::drive {

/// Quality from 0 to 100, as the WebP encoder takes it.
constexpr float PICTURE_QUALITY = 80;
/// Lower for animations, whose frames pass too quickly for the eye to find fault.
constexpr float ANIMATION_QUALITY = 55;

/// A still picture in the WebP format. Throws `InvalidOperationError` if it cannot be encoded.
Bytes EncodeWebp(const Image& image, float quality = PICTURE_QUALITY);

/// Collects frames of one size and encodes them as one looping WebP animation.
class Animation {
public:
    /// Throws `InvalidOperationError` if the encoder cannot be made.
    Animation(int width, int height);
    ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    /// Shows `frame` from `milliseconds` after the start on. Throws `ArgumentRangeError` for a frame of another size.
    void Add(const Image& frame, int milliseconds);
    /// Ends the animation at `milliseconds`, when it starts over.
    Bytes Finish(int milliseconds);

    int Frames() const { return _frames; }

private:
    struct Encoder;

    std::unique_ptr<Encoder> _encoder;
    int _width;
    int _height;
    int _frames = 0;
};

}  // namespace zemlin::drive
