#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/runtime/Bytes.h"

namespace engine {

/// Decodes a compressed recording (an Ogg Vorbis stream held in memory) a piece at a time, so that a long piece of
/// music is held only as its few hundred kilobytes and decoded as it plays.
///
/// It shares the compressed bytes and never changes them; each stream keeps its own place and decoder, so several can
/// read one recording at once. One thread at a time.
class SoundStream {
public:
    /// Throws `FormatError` if the bytes hold no recording that it can decode.
    explicit SoundStream(std::shared_ptr<const Bytes> compressed);
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;
    ~SoundStream();

    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    int SampleCount() const { return _samples; }

    /// The sample that the next `Read` starts at.
    int Position() const { return _position; }
    /// Clamps to the recording.
    void Seek(int sample);
    /// Fills `values` with the next samples, channels alternating, and answers how many samples it gave: fewer only
    /// at the end of the recording, or where the bytes are damaged.
    int Read(std::span<std::int16_t> values);

private:
    struct Decoder;

    std::shared_ptr<const Bytes> _compressed;
    std::size_t _readAt = 0;  ///< The decoder's place in `_compressed`.
    std::unique_ptr<Decoder> _decoder;
    int _channels = 1;
    int _rate = 0;
    int _samples = 0;
    int _position = 0;
};

}  // namespace engine
