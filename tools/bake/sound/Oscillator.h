#pragma once

#include "engine/reflect/Enum.h"
#include "engine/runtime/Random.h"

namespace bake {

using namespace engine;

/// `Noise` hisses, `Pink` rushes and `Brown` rumbles; they have no pitch.
ENGINE_ENUM(Wave, Sine, Triangle, Square, Saw, Noise, Pink, Brown);

inline bool IsNoise(Wave wave) {
    return wave >= Wave::Noise;
}

/// Makes a wave sample by sample, between about -1 and 1.
class Oscillator {
public:
    /// `duty` is the share of a cycle that a square spends high.
    Oscillator(Wave wave, double duty, std::uint64_t seed) : _wave(wave), _duty(duty), _random(seed) {}

    /// `bend` shifts this one sample along the cycle, in cycles.
    double Next(double hertz, double bend);

private:
    double Tone(double phase, double step) const;
    double Noise();

    Wave _wave;
    double _duty;
    RandomStream _random;
    double _phase = 0;
    double _slow = 0;
    double _middle = 0;
    double _fast = 0;
};

}  // namespace bake
