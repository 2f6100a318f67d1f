/*
 * Holds a sound either as plain 16-bit samples split into takes, or as a compressed stream with
 * one take. Constructors and reflection go through the same setters, which throw FormatError on
 * values that don't fit together. Sample data sits in shared, constant buffers, so a voice can
 * keep reading one that the clip has replaced.
 */
#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <bit>

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundStream.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {

static_assert(std::endian::native == std::endian::little, "Clips are handed to the device as they are stored.");

constexpr int LOWEST_RATE = 4000;
constexpr int HIGHEST_RATE = 192000;

}  // namespace

ENGINE_REGISTER(SoundClip);

void SoundClip::Describe(TypeBuilder<SoundClip>& type) {
    type.Base<Asset>()
        .Property("channels", &SoundClip::Channels, &SoundClip::SetChannels)
        .Property("rate", &SoundClip::Rate, &SoundClip::SetRate)
        .Property("pcm", &SoundClip::Pcm, &SoundClip::SetPcm)
        .Property("takes", &SoundClip::Takes, &SoundClip::SetTakes)
        .Property("compressed", &SoundClip::Compressed, &SoundClip::SetCompressed);
}

SoundClip::SoundClip(std::span<const std::int16_t> values, int channels, int rate, int takes) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
    // Channels come before the samples and takes after them, since SetPcm checks against the
    // channel count and SetTakes divides the samples already there.
    SetChannels(channels);
    SetRate(rate);
    SetPcm(Bytes(bytes, bytes + values.size_bytes()));
    SetTakes(takes);
}

SoundClip::SoundClip(Bytes compressed) {
    SetCompressed(std::move(compressed));
}

int SoundClip::SampleCount() const {
    if (IsCompressed()) {
        return _compressedSamples;
    }
    // For example, 176400 bytes in stereo with two takes give 176400 / 2 / 2 / 2 = 22050 samples a
    // take.
    return static_cast<int>(_pcm->size() / sizeof(std::int16_t) / _channels / _takes);
}

std::span<const std::uint8_t> SoundClip::TakePcm(int take) const {
    const std::size_t bytes = _pcm->size() / _takes;
    // A take out of range is clamped to the first or last.
    return std::span(*_pcm).subspan(static_cast<std::size_t>(std::clamp(take, 0, _takes - 1)) * bytes, bytes);
}

int SoundClip::NextTake() const {
    // Starting from -1, three takes play as 0, 1, 2, 0.
    _lastTake = (_lastTake + 1) % _takes;
    return _lastTake;
}

void SoundClip::WhenDestroyed() {
    if (SoundDevice* device = SoundDevice::Current()) {
        device->Forget(*this);
    }
}

void SoundClip::SetChannels(int channels) {
    if (channels != 1 && channels != 2) {
        throw FormatError("A sound has one channel or two.");
    }
    _channels = channels;
}

void SoundClip::SetRate(int rate) {
    if (rate < LOWEST_RATE || rate > HIGHEST_RATE) {
        throw FormatError("The sound's sample rate is out of range.");
    }
    _rate = rate;
}

void SoundClip::SetPcm(Bytes pcm) {
    if (pcm.size() % (sizeof(std::int16_t) * _channels * _takes) != 0) {
        throw FormatError("The sound ends in the middle of a sample.");
    }
    _pcm = std::make_shared<const Bytes>(std::move(pcm));
}

void SoundClip::SetTakes(int takes) {
    // Testing for less than 1 first also keeps zero out of the remainder's divisor.
    if (takes < 1 || _pcm->size() % (sizeof(std::int16_t) * _channels * takes) != 0) {
        throw FormatError("The sound's takes are not of one length.");
    }
    _takes = takes;
    _lastTake = -1;
}

void SoundClip::SetCompressed(Bytes compressed) {
    // Empty bytes mean an uncompressed clip, and leave its channels, rate and samples alone.
    if (compressed.empty()) {
        _compressed = std::make_shared<const Bytes>();
        _compressedSamples = 0;
        return;
    }
    if (!_pcm->empty() || _takes != 1) {
        throw FormatError("A compressed sound has no samples besides, and one take.");
    }
    auto shared = std::make_shared<const Bytes>(std::move(compressed));
    const SoundStream stream(shared);
    SetChannels(stream.Channels());
    SetRate(stream.Rate());
    // Stored only after the stream has opened and its channels and rate were accepted, so a
    // refused stream never makes the clip count as compressed.
    _compressed = std::move(shared);
    _compressedSamples = stream.SampleCount();
}

}  // namespace engine
