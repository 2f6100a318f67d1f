#include "engine/render/Image.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>

#include <SDL_image.h>

#include "engine/platform/Console.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int BITS_PER_PIXEL = 32;

/// Held around every use of SDL's image and surface code, from the first call to the last surface freed. The image
/// library notes which codecs it has started in a global that each load writes, unguarded, and all surfaces of one
/// format share one record, counted under a lock that ThreadSanitizer cannot see. Pictures are read on the main thread
/// while a server's threads write theirs.
std::mutex& CodecLock() {
    static std::mutex mutex;
    return mutex;
}

bool IsLegalSize(std::int64_t width, std::int64_t height) {
    return width >= 0 && height >= 0 && width <= Image::MAX_SIDE && height <= Image::MAX_SIDE;
}

std::int64_t BigEndian(ByteView file, std::size_t at, std::size_t count) {
    std::int64_t value = 0;
    for (std::size_t index = at; index < at + count; ++index) {
        value = value << 8 | (index < file.size() ? file[index] : 0);
    }
    return value;
}

// A few bytes from the network can claim gigabytes of pixels, so the size is read before the decoder is let near them.

bool IsPngOfLegalSize(ByteView file) {
    constexpr std::size_t FIRST_CHUNK_AT = 12;
    constexpr std::size_t WIDTH_AT = 16;
    constexpr std::size_t HEIGHT_AT = 20;
    constexpr std::int64_t HEADER_CHUNK = 0x49484452;  // "IHDR", which the decoder would also take further on.
    return AsText(file).starts_with("\x89PNG") && BigEndian(file, FIRST_CHUNK_AT, 4) == HEADER_CHUNK &&
           IsLegalSize(BigEndian(file, WIDTH_AT, 4), BigEndian(file, HEIGHT_AT, 4));
}

/// Tables, application data and comments. The decoder passes over stray bytes without reading a length, so anything
/// else could hide a frame from a walk along the lengths.
bool MayPrecedeJpegFrame(std::int64_t mark) {
    constexpr std::int64_t TABLES_AND_COMMENT[] = {0xFFC4, 0xFFDB, 0xFFDD, 0xFFFE};
    constexpr std::int64_t FIRST_APPLICATION_MARK = 0xFFE0;
    constexpr std::int64_t LAST_APPLICATION_MARK = 0xFFEF;
    return std::ranges::count(TABLES_AND_COMMENT, mark) > 0 ||
           (mark >= FIRST_APPLICATION_MARK && mark <= LAST_APPLICATION_MARK);
}

/// The decoder makes up whatever a truncated JPEG lacks, so the end mark is looked for too.
bool IsWholeJpegOfLegalSize(ByteView file) {
    constexpr std::int64_t FIRST_FRAME_MARK = 0xFFC0;  // Baseline, extended and progressive frames follow in turn.
    constexpr std::int64_t LAST_FRAME_MARK = 0xFFC2;
    if (!AsText(file).starts_with("\xFF\xD8")) {
        return false;
    }
    for (std::size_t at = 2; at < file.size(); at += 2 + BigEndian(file, at + 2, 2)) {
        const std::int64_t mark = BigEndian(file, at, 2);
        if (mark >= FIRST_FRAME_MARK && mark <= LAST_FRAME_MARK) {
            return IsLegalSize(BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)) &&
                   AsText(file).find("\xFF\xD9", at) != std::string_view::npos;
        }
        if (!MayPrecedeJpegFrame(mark)) {
            return false;
        }
    }
    return false;
}

Surface Load(ByteView file) {
    const bool isPng = IsPngOfLegalSize(file);
    if (file.size() > INT_MAX || (!isPng && !IsWholeJpegOfLegalSize(file))) {
        SDL_SetError("it is not a whole PNG or JPEG file of a sensible size");
        return {nullptr, &SDL_FreeSurface};
    }
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), &SDL_RWclose);
    const Surface loaded(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), &SDL_FreeSurface);
    return {loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, &SDL_FreeSurface};
}

std::size_t AppendToBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto* bytes = static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), first, first + size * count);
    return count;
}

}  // namespace

Image::Image(int width, int height, Color32 fill) : _width(width), _height(height) {
    if (!IsLegalSize(width, height)) {
        throw ArgumentRangeError("An image cannot be " + std::to_string(width) + " by " + std::to_string(height) + ".");
    }
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

std::optional<Image> Image::Decode(ByteView file) {
    const std::lock_guard lock(CodecLock());
    const Surface surface = Load(file);
    if (!surface) {
        Console::Error(std::string("An image cannot be read: ") + SDL_GetError());
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    for (int y = 0; y < image._height; ++y) {
        const std::span<Color32> row = image.Row(image._height - 1 - y);
        std::memcpy(row.data(), static_cast<const char*>(surface->pixels) + y * surface->pitch, row.size_bytes());
    }
    return image;
}

Bytes Image::EncodePng() const {
    Bytes file;
    LendSurface([&](SDL_Surface* surface) {
        SDL_RWops stream{.write = &AppendToBytes};
        stream.hidden.unknown.data1 = &file;
        if (!surface || IMG_SavePNG_RW(surface, &stream, 0) != 0) {
            throw InvalidOperationError(std::string("An image cannot be encoded: ") + SDL_GetError());
        }
    });
    return file;
}

void Image::LendSurface(const std::function<void(SDL_Surface*)>& use) const {
    Image topDown = *this;
    topDown.FlipRows();
    const std::lock_guard lock(CodecLock());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(topDown._pixels.data(), _width, _height, BITS_PER_PIXEL,
                                                             _width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    use(surface.get());
}

Color32 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw ArgumentRangeError("The pixel lies outside the image.");
    }
    return Row(y)[x];
}

void Image::Paste(const Image& part, int x, int y) {
    if (x < 0 || y < 0 || x > _width - part._width || y > _height - part._height) {
        throw ArgumentRangeError("The part does not fit the image.");
    }
    for (int row = 0; row < part._height; ++row) {
        std::ranges::copy(part.Row(row), Row(y + row).begin() + x);
    }
}

void Image::FlipRows() {
    for (int y = 0; y < _height / 2; ++y) {
        std::ranges::swap_ranges(Row(y), Row(_height - 1 - y));
    }
}

}  // namespace engine
