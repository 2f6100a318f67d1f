#include "bake/sound/Oscillator.h"

#include <cmath>

#include "bake/sound/Signal.h"

namespace bake {

namespace {

double Wrap(double phase) {
    return phase - std::floor(phase);
}

/// What rounds off a jump from -1 to 1 at phase 0. Left sharp, it would alias into a harsh whine (polyBLEP).
double Rounding(double phase, double step) {
    if (phase < step) {
        const double left = 1 - phase / step;
        return -left * left;
    }
    if (phase > 1 - step) {
        const double gone = 1 - (1 - phase) / step;
        return gone * gone;
    }
    return 0;
}

}  // namespace

double Oscillator::Next(double hertz, double bend) {
    if (IsNoise(_wave)) {
        return Noise();
    }
    const double step = hertz / SAMPLE_RATE;
    const double value = Tone(Wrap(_phase + bend), step);
    _phase = Wrap(_phase + step);
    return value;
}

double Oscillator::Tone(double phase, double step) const {
    switch (_wave) {
        case Wave::Triangle:
            return 1 - 4 * std::abs(Wrap(phase + 0.25) - 0.5);
        case Wave::Saw:
            return 2 * phase - 1 - Rounding(phase, step);
        case Wave::Square: {
            const double offset = 2 * _duty - 1;
            return (phase < _duty ? 1 : -1) - offset + Rounding(phase, step) - Rounding(Wrap(phase - _duty), step);
        }
        default:
            return std::sin(CYCLE * phase);
    }
}

double Oscillator::Noise() {
    const double white = 2 * _random.Fraction() - 1;
    switch (_wave) {
        case Wave::Pink:  // Three leaky sums that together fall by 3 dB an octave (Paul Kellet's weights).
            _slow = 0.99765 * _slow + 0.0990460 * white;
            _middle = 0.96300 * _middle + 0.2965164 * white;
            _fast = 0.57000 * _fast + 1.0526913 * white;
            return 0.25 * (_slow + _middle + _fast + 0.1848 * white);
        case Wave::Brown:  // One sum, leaking below 100 Hz.
            _slow = 0.986 * _slow + 0.12 * white;
            return _slow;
        default:
            return white;
    }
}

}  // namespace bake
