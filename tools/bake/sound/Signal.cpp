/*
 * Holds the arithmetic that the sound recipes share, and turns their float signals into 16-bit
 * clips. Rendering code converts seconds with SamplesIn and adds its parts up with MixInto, at
 * whatever level they come to. FinishClip or FinishTakes then settles the length, finds one peak
 * for all the channels or takes, and scales everything by it. The length has to come first, since
 * folding a loop's tail changes the peak.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bake/Extension.h"
#include "bake/sound/Compression.h"
#include "engine/runtime/Errors.h"

namespace bake {

namespace {

constexpr float SILENCE = 1e-4f;    ///< A sound that never gets above this is a mistake.
constexpr float DIED_AWAY = 1e-3f;  ///< Of the peak: 60 dB down.
constexpr float FULL_SCALE = 32767;

float PeakOf(const std::vector<Signal>& channels) {
    float peak = 0;
    for (const Signal& channel : channels) {
        for (const float value : channel) {
            peak = std::max(peak, std::abs(value));
        }
    }
    return peak;
}

/// The loudest sample of all, which the finished sound is scaled by. A sound that is never heard is refused.
float AudiblePeakOf(const std::vector<Signal>& channels) {
    const float loudest = PeakOf(channels);
    // This also keeps Stored from dividing by zero, as signals with no samples have a peak of 0.
    if (loudest < SILENCE) {
        throw FormatError("The sound is silent.");
    }
    return loudest;
}

/// A sample as stored: scaled so that `loudest` reaches `peak` of full scale.
std::int16_t Stored(float value, float loudest, float peak) {
    // With a value of 0.25, a loudest of 0.5 and a peak of 0.8, this stores 0.5 * 0.8 * 32767,
    // rounded to 13107. It fits 16 bits as long as `loudest` is the true peak and `peak` is at
    // most 1.
    return static_cast<std::int16_t>(std::lround(value / loudest * peak * FULL_SCALE));
}

// Adds each sample past `length` to the place it has in the loop: with a length of 100, sample 250
// lands on 50. The length must not be 0, and the caller cuts the tail off afterwards.
void Fold(Signal& signal, std::size_t length) {
    for (std::size_t index = length; index < signal.size(); ++index) {
        signal[index % length] += signal[index];
    }
}

// One floor serves all channels, and the one that stays above it longest decides. If the last such
// sample is at index 6, the length is 7; if all is silent, it is 0.
std::size_t AudibleLength(const std::vector<Signal>& channels) {
    const float floor = PeakOf(channels) * DIED_AWAY;
    std::ptrdiff_t length = 0;
    for (const Signal& channel : channels) {
        const auto last = std::find_if(channel.rbegin(), channel.rend(), [&](float x) { return std::abs(x) > floor; });
        length = std::max(length, channel.rend() - last);
    }
    return length;
}

}  // namespace

std::size_t SamplesIn(double seconds) {
    return std::lround(seconds * SAMPLE_RATE);
}

void RequireWithin(std::string_view entry, double value, double lowest, double highest) {
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(value >= lowest && value <= highest)) {
        throw FormatError(fmt::format("'{}' is {:g}, but must be from {:g} to {:g}.", entry, value, lowest, highest));
    }
}

void MixInto(Signal& whole, const Signal& part, std::size_t start, float gain) {
    whole.resize(std::max(whole.size(), start + part.size()));
    for (std::size_t index = 0; index < part.size(); ++index) {
        whole[start + index] += part[index] * gain;
    }
}

Value FinishClip(std::vector<Signal> channels, double loopSeconds, float peak) {
    RequireWithin("peak", peak, 0.01, 1);
    const std::size_t loopLength = SamplesIn(loopSeconds);
    const std::size_t length = loopLength > 0 ? loopLength : AudibleLength(channels);
    for (Signal& channel : channels) {
        if (loopLength > 0) {
            Fold(channel, length);
        }
        // A loop that was rendered too short is filled up with silence here.
        channel.resize(length);
    }

    const float loudest = AudiblePeakOf(channels);
    std::vector<std::int16_t> values;
    values.reserve(length * channels.size());
    // Channels are interleaved: the first sample of each, then the second of each.
    for (std::size_t index = 0; index < length; ++index) {
        for (const Signal& channel : channels) {
            values.push_back(Stored(channel[index], loudest, peak));
        }
    }
    const int count = static_cast<int>(channels.size());
    if (length > SamplesIn(LONGEST_UNCOMPRESSED)) {
        return DescriptionOf(SoundClip(Compress(values, count, SAMPLE_RATE)));
    }
    return DescriptionOf(SoundClip(values, count));
}

Value FinishTakes(std::vector<Signal> takes, float peak) {
    RequireWithin("peak", peak, 0.01, 1);
    std::size_t length = 0;
    for (const Signal& take : takes) {
        // Each take is measured against its own peak, so a quiet one isn't cut short by a loud
        // one.
        length = std::max(length, AudibleLength({take}));
    }
    for (Signal& take : takes) {
        take.resize(length);
    }
    const float loudest = AudiblePeakOf(takes);
    std::vector<std::int16_t> values;
    values.reserve(length * takes.size());
    // Takes lie one after the other, not interleaved as channels are, which is why they all had to
    // get the same length.
    for (const Signal& take : takes) {
        for (const float value : take) {
            values.push_back(Stored(value, loudest, peak));
        }
    }
    return DescriptionOf(SoundClip(values, 1, SoundClip::USUAL_RATE, static_cast<int>(takes.size())));
}

}  // namespace bake
