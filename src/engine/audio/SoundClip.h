#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/runtime/Bytes.h"

namespace engine {

/// A recording, mono or stereo. A *sample* is one moment of it, whatever the number of channels.
///
/// It may hold several takes of one sound, of equal length and one after another, so that a sound heard hundreds of
/// times is not heard the same way twice running. Each play takes the next one in turn; lengths and positions are
/// those of a take.
///
/// A long one, such as a theme's music, is held compressed instead, as one take, and decoded while it plays (see
/// `SoundStream`): ten times smaller, for the cost of decoding a few thousand samples each mix.
class SoundClip : public Asset {
public:
    static constexpr int USUAL_RATE = 44100;

    static void Describe(TypeBuilder<SoundClip>& type);

    SoundClip() = default;
    /// Left and right alternate. Throws `FormatError` if the three make no sound together.
    SoundClip(std::span<const std::int16_t> values, int channels, int rate = USUAL_RATE, int takes = 1);
    /// From an Ogg Vorbis stream. Throws `FormatError` if it can't be decoded.
    explicit SoundClip(Bytes compressed);

    int Channels() const { return _channels; }
    /// Samples a second.
    int Rate() const { return _rate; }
    /// Of one take.
    int SampleCount() const;
    /// Seconds, at a pitch of 1.
    float Length() const { return static_cast<float>(SampleCount()) / _rate; }

    /// Signed 16-bit values, low byte first: every take, one after another. Empty while it is compressed.
    const Bytes& Pcm() const { return *_pcm; }
    /// The same values, never changed, for a reader that may outlive the clip: a device's voices play from them, so
    /// that the samples are held once, however many devices play the clip.
    std::shared_ptr<const Bytes> SharedPcm() const { return _pcm; }
    int Takes() const { return _takes; }
    /// The values of one take.
    std::span<const std::uint8_t> TakePcm(int take) const;
    /// The take that the next play uses, in turn.
    int NextTake() const;

    bool IsCompressed() const { return !_compressed->empty(); }
    /// The Ogg Vorbis stream, for a `SoundStream` that may outlive the clip; empty unless it is compressed.
    const Bytes& Compressed() const { return *_compressed; }
    std::shared_ptr<const Bytes> SharedCompressed() const { return _compressed; }

private:
    void WhenDestroyed() override;

    // These refuse what a damaged file could hold.
    void SetChannels(int channels);
    void SetRate(int rate);
    void SetPcm(Bytes pcm);
    void SetTakes(int takes);
    /// Also takes the channels, rate and length from the stream.
    void SetCompressed(Bytes compressed);

    int _channels = 1;
    int _rate = USUAL_RATE;
    std::shared_ptr<const Bytes> _pcm = std::make_shared<const Bytes>();
    int _takes = 1;
    std::shared_ptr<const Bytes> _compressed = std::make_shared<const Bytes>();
    int _compressedSamples = 0;
    mutable int _lastTake = -1;
};

}  // namespace engine
