/*
 * Opens an Ogg Vorbis recording through vorbisfile, with callbacks that read from shared memory,
 * then seeks in it and decodes it to 16-bit samples. The constructor reads the format and length
 * once, and throws if they don't suit. Seek and Read keep the sample position in step with the
 * decoder, while the callbacks move a separate byte position.
 */
#include "engine/audio/SoundStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <vorbis/vorbisfile.h>

#include "engine/runtime/Errors.h"

namespace engine {

namespace {

constexpr int LITTLE_ENDIAN_ORDER = 0;
constexpr int TWO_BYTES = 2;
constexpr int SIGNED = 1;

}  // namespace

struct SoundStream::Decoder {
    OggVorbis_File file{};
    // Set only once the file has opened, so that a failed open clears nothing, while a later throw
    // in the constructor still frees what the decoder holds.
    bool open = false;

    ~Decoder() {
        if (open) {
            ov_clear(&file);
        }
    }
};

SoundStream::SoundStream(std::shared_ptr<const Bytes> compressed)
    : _compressed(std::move(compressed)), _decoder(std::make_unique<Decoder>()) {
    if (!_compressed) {
        throw FormatError("The recording is missing.");
    }
    // The decoder reads from memory through these, as it would from a file.
    const ov_callbacks reader = {
        .read_func = [](void* into, std::size_t size, std::size_t count, void* self) -> std::size_t {
            auto& stream = *static_cast<SoundStream*>(self);
            const std::size_t left = stream._compressed->size() - stream._readAt;
            // Only whole units are handed over: with 10 bytes left, units of 4 and a count of 5,
            // it copies 8 bytes and answers 2.
            const std::size_t bytes = size == 0 ? 0 : std::min(left / size, count) * size;
            std::memcpy(into, stream._compressed->data() + stream._readAt, bytes);
            stream._readAt += bytes;
            return size == 0 ? 0 : bytes / size;
        },
        .seek_func = [](void* self, ogg_int64_t offset, int whence) -> int {
            auto& stream = *static_cast<SoundStream*>(self);
            const auto size = static_cast<ogg_int64_t>(stream._compressed->size());
            const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream._readAt : size;
            if (from + offset < 0 || from + offset > size) {
                return -1;
            }
            stream._readAt = static_cast<std::size_t>(from + offset);
            return 0;
        },
        .close_func = nullptr,
        .tell_func = [](void* self) -> long { return static_cast<long>(static_cast<SoundStream*>(self)->_readAt); },
    };
    // The decoder keeps this pointer for its callbacks, so the stream must stay at one address
    // while it lives.
    if (ov_open_callbacks(this, &_decoder->file, nullptr, 0, reader) != 0) {
        throw FormatError("The recording can't be decoded.");
    }
    _decoder->open = true;
    const vorbis_info* info = ov_info(&_decoder->file, -1);
    const ogg_int64_t samples = ov_pcm_total(&_decoder->file, -1);
    // A single stream means that the channels and rate hold to the end. The length must fit the
    // int positions.
    if (!info || ov_streams(&_decoder->file) != 1 || samples <= 0 || samples > std::numeric_limits<int>::max()) {
        throw FormatError("The recording is not one stream of known length.");
    }
    _channels = info->channels;
    _rate = static_cast<int>(info->rate);
    _samples = static_cast<int>(samples);
}

SoundStream::~SoundStream() = default;

void SoundStream::Seek(int sample) {
    // The end itself is allowed, and a Read from there gives 0.
    const int target = std::clamp(sample, 0, _samples);
    if (target == _position) {
        return;
    }
    if (ov_pcm_seek(&_decoder->file, target) == 0) {
        _position = target;
    }
}

int SoundStream::Read(std::span<std::int16_t> values) {
    const std::size_t sampleBytes = sizeof(std::int16_t) * _channels;
    auto* bytes = reinterpret_cast<char*>(values.data());
    std::size_t filled = 0;
    // Rounds down to whole samples: 7 values in stereo make 3 samples, or 12 bytes.
    const std::size_t wanted = values.size() / _channels * sampleBytes;
    while (filled < wanted) {
        int section = 0;
        // One call may give fewer bytes than were asked for, hence the loop.
        const long read = ov_read(&_decoder->file, bytes + filled, static_cast<int>(wanted - filled),
                                  LITTLE_ENDIAN_ORDER, TWO_BYTES, SIGNED, &section);
        if (read == OV_HOLE) {
            continue;  // A gap in the pages: the decoder goes on after it.
        }
        if (read <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(read);
    }
    const int samples = static_cast<int>(filled / sampleBytes);
    _position += samples;
    return samples;
}

}  // namespace engine
