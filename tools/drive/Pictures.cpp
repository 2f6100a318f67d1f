/*
 * Encodes images as lossy WebP, either as single stills or as an animation. Both ways pass an
 * image through `Picture`, which hands its flipped rows to the library, and both take their
 * settings from `LossyConfig`. An `Animation` keeps one library encoder for its whole life: `Add`
 * feeds it frames with their start times, and `Finish` closes the last frame and assembles the
 * file.
 */
#include "drive/Pictures.h"

#include <cstdint>
#include <vector>

#include <webp/encode.h>
#include <webp/mux.h>

#include "engine/runtime/Errors.h"

namespace zemlin::drive {
namespace {

/// The picture's rows from the top down, as the encoder reads them.
std::vector<std::uint8_t> TopDownRgba(const Image& image) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(image.Width()) * image.Height() * sizeof(Color32));
    // Row 0 is the bottom of an `Image`, so one that is three rows high is copied as rows 2, 1, 0.
    for (int y = image.Height() - 1; y >= 0; --y) {
        const std::span<const Color32> row = image.Row(y);
        const auto* first = reinterpret_cast<const std::uint8_t*>(row.data());
        bytes.insert(bytes.end(), first, first + row.size_bytes());
    }
    return bytes;
}

/// Frees the picture's pixels however it leaves.
struct Picture {
    Picture(const Image& image) {
        if (!WebPPictureInit(&picture)) {
            throw InvalidOperationError("The picture encoder does not match its library.");
        }
        // Set before the import, since it decides whether that fills ARGB pixels or YUV planes.
        picture.use_argb = 1;
        picture.width = image.Width();
        picture.height = image.Height();
        const std::vector<std::uint8_t> rgba = TopDownRgba(image);
        // The last argument is the distance in bytes from one row to the next: 400 for a width of
        // 100. The library copies the pixels, so `rgba` may go when the constructor ends.
        if (!WebPPictureImportRGBA(&picture, rgba.data(), image.Width() * static_cast<int>(sizeof(Color32)))) {
            throw InvalidOperationError("A picture cannot be taken in for encoding.");
        }
    }
    ~Picture() { WebPPictureFree(&picture); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    WebPPicture picture{};
};

WebPConfig LossyConfig(float quality) {
    WebPConfig config;
    if (!WebPConfigPreset(&config, WEBP_PRESET_PICTURE, quality)) {
        throw InvalidOperationError("The picture encoder does not match its library.");
    }
    config.method = 6;  // The slowest and smallest: these are made once and read often.
    return config;
}

}  // namespace

Bytes EncodeWebp(const Image& image, float quality) {
    const WebPConfig config = LossyConfig(quality);
    Picture input(image);
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    input.picture.writer = &WebPMemoryWrite;
    input.picture.custom_ptr = &writer;
    const bool encoded = WebPEncode(&config, &input.picture) != 0;
    // Copied before the writer is cleared, which frees its memory. The clearing in turn comes
    // before the throw, so that a failed encoding gives its memory back too.
    Bytes file(writer.mem, writer.mem + writer.size);
    WebPMemoryWriterClear(&writer);
    if (!encoded) {
        throw InvalidOperationError("A picture cannot be encoded.");
    }
    return file;
}

struct Animation::Encoder {
    WebPAnimEncoder* encoder = nullptr;
    WebPConfig config{};

    // Also runs when the constructor below throws before there is an encoder; the library accepts
    // a null here.
    ~Encoder() { WebPAnimEncoderDelete(encoder); }
};

Animation::Animation(int width, int height) : _encoder(std::make_unique<Encoder>()), _width(width), _height(height) {
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options)) {
        throw InvalidOperationError("The animation encoder does not match its library.");
    }
    options.anim_params.loop_count = 0;  // Forever.
    options.allow_mixed = 0;
    _encoder->encoder = WebPAnimEncoderNew(width, height, &options);
    if (_encoder->encoder == nullptr) {
        throw InvalidOperationError("An animation of that size cannot be made.");
    }
    _encoder->config = LossyConfig(ANIMATION_QUALITY);
}

Animation::~Animation() = default;

void Animation::Add(const Image& frame, int milliseconds) {
    if (frame.Width() != _width || frame.Height() != _height) {
        throw ArgumentRangeError("Every frame of an animation has its size.");
    }
    Picture input(frame);
    if (!WebPAnimEncoderAdd(_encoder->encoder, &input.picture, milliseconds, &_encoder->config)) {
        throw InvalidOperationError(std::string("A frame cannot be encoded: ") +
                                    WebPAnimEncoderGetError(_encoder->encoder));
    }
    ++_frames;
}

// The call without a picture only says when the last frame ends: with frames at 0 and 100,
// finishing at 250 shows the second one for 150 milliseconds.
Bytes Animation::Finish(int milliseconds) {
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAdd(_encoder->encoder, nullptr, milliseconds, nullptr) ||
        !WebPAnimEncoderAssemble(_encoder->encoder, &data)) {
        throw InvalidOperationError(std::string("An animation cannot be put together: ") +
                                    WebPAnimEncoderGetError(_encoder->encoder));
    }
    // A copy, because `WebPDataClear` frees the library's own bytes.
    Bytes file(data.bytes, data.bytes + data.size);
    WebPDataClear(&data);
    return file;
}

}  // namespace zemlin::drive
