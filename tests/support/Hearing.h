#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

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
