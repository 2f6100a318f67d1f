#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/runtime/Bytes.h"

namespace engine {

/// A recording, mono or stereo. A *sample* is one moment of it, whatever the number of channels.
class SoundClip : public Asset {
public:
    static constexpr int USUAL_RATE = 44100;

    static void Describe(TypeBuilder<SoundClip>& type);

    SoundClip() = default;
    /// Left and right alternate. Throws `FormatError` if the three make no sound together.
    SoundClip(std::span<const std::int16_t> values, int channels, int rate = USUAL_RATE);

    int Channels() const { return _channels; }
    /// Samples a second.
    int Rate() const { return _rate; }
    int SampleCount() const;
    /// Seconds, at a pitch of 1.
    float Length() const { return static_cast<float>(SampleCount()) / _rate; }

    /// Signed 16-bit values, low byte first.
    const Bytes& Pcm() const { return _pcm; }

private:
    void WhenDestroyed() override;

    // These refuse what a damaged file could hold.
    void SetChannels(int channels);
    void SetRate(int rate);
    void SetPcm(Bytes pcm);

    int _channels = 1;
    int _rate = USUAL_RATE;
    Bytes _pcm;
};

}  // namespace engine
