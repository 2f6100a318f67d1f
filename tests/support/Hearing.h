#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundStream.h"

namespace engine {

/// One channel of a sound at 44.1 kHz, and ways to measure it.
struct Hearing {
    static constexpr int RATE = 44100;

    template <class Values>
    static Hearing Of(const Values& interleaved, int channels, int channel = 0, float fullScale = 1) {
        Hearing heard;
        for (std::size_t index = channel; index < interleaved.size(); index += channels) {
            heard.values.push_back(interleaved[index] / fullScale);
        }
        return heard;
    }

    /// One channel of a clip's 16-bit samples, at full scale 1; decoded, if the clip is compressed.
    static Hearing OfClip(const SoundClip& clip, int channel = 0) {
        return Of(SamplesOf(clip), clip.Channels(), channel, 32767);
    }

    /// Every channel, alternating.
    static std::vector<std::int16_t> SamplesOf(const SoundClip& clip) {
        if (clip.IsCompressed()) {
            SoundStream stream(clip.SharedCompressed());
            std::vector<std::int16_t> samples(static_cast<std::size_t>(stream.SampleCount()) * stream.Channels());
            samples.resize(static_cast<std::size_t>(stream.Read(samples)) * stream.Channels());
            return samples;
        }
        std::vector<std::int16_t> samples(clip.Pcm().size() / sizeof(std::int16_t));
        std::memcpy(samples.data(), clip.Pcm().data(), samples.size() * sizeof(std::int16_t));
        return samples;
    }

    Hearing Between(double from, double to) const {
        const auto at = [&](double seconds) { return values.begin() + std::min<long>(seconds * RATE, values.size()); };
        return {{at(from), at(to)}};
    }

    float Peak() const {
        float peak = 0;
        for (const float value : values) {
            peak = std::max(peak, std::abs(value));
        }
        return peak;
    }

    /// Seconds up to the last audible moment.
    double Length() const {
        std::size_t count = values.size();
        while (count > 0 && std::abs(values[count - 1]) < 0.002f) {
            --count;
        }
        return static_cast<double>(count) / RATE;
    }

    /// The jump from the last value to the first, against the steepest within 5 ms of that seam: above about 1, a
    /// loop of it clicks.
    float Seam() const {
        constexpr std::size_t NEAR_SEAM = RATE / 200;
        float steepest = 0;
        for (std::size_t offset = 1; offset < NEAR_SEAM; ++offset) {
            steepest = std::max({steepest, std::abs(values[offset] - values[offset - 1]),
                                 std::abs(values[values.size() - offset] - values[values.size() - offset - 1])});
        }
        return std::abs(values.front() - values.back()) / steepest;
    }

    /// Of a plain tone, in hertz, by counting its rises through zero.
    double Pitch() const {
        std::vector<std::size_t> rises;
        for (std::size_t index = 1; index < values.size(); ++index) {
            if (values[index - 1] < 0 && values[index] >= 0) {
                rises.push_back(index);
            }
        }
        return rises.size() < 2 ? 0 : (rises.size() - 1.0) * RATE / (rises.back() - rises.front());
    }

    /// The height of the sine wave of that frequency within it.
    double AmplitudeAt(double hertz) const {
        std::complex<double> sum;
        for (std::size_t index = 0; index < values.size(); ++index) {
            sum += static_cast<double>(values[index]) * std::polar(1.0, 2 * std::numbers::pi * hertz * index / RATE);
        }
        return 2 * std::abs(sum) / values.size();
    }

    std::vector<float> values;
};

}  // namespace engine
