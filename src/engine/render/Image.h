#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/runtime/Bytes.h"

struct SDL_Surface;

namespace engine {

/// A picture in memory. Rows run from the bottom up, as screen and texture coordinates do.
class Image {
public:
    static constexpr int MAX_SIDE = 8192;

    Image() = default;
    /// Throws `ArgumentRangeError` for a side that is negative or above `MAX_SIDE`.
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file. Anything damaged, unknown or oversized gives none and logs an error.
    static std::optional<Image> Decode(ByteView file);
    Bytes EncodePng() const;
    /// Hands SDL's code a surface of the picture, its rows from the top down, for the length of `use`, under the lock
    /// that all SDL image and surface code runs under: any thread may be reading pictures at the same time. The surface
    /// is null, with SDL's error set, if SDL can't make one.
    void LendSurface(const std::function<void(SDL_Surface*)>& use) const;

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Throws `ArgumentRangeError` outside the picture.
    Color32 At(int x, int y) const;

    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }
    std::span<Color32> Row(int y) { return Pixels().subspan(static_cast<std::size_t>(y) * _width, _width); }
    std::span<const Color32> Row(int y) const { return Pixels().subspan(static_cast<std::size_t>(y) * _width, _width); }

    /// Overwrites the part whose bottom left corner is at (x, y). Throws `ArgumentRangeError` unless `part` fits.
    void Paste(const Image& part, int x, int y);

    /// Turns rows that were filled from the top down the right way up, or back.
    void FlipRows();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace engine
