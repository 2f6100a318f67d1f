/*
 * Renders one synthesised voice into samples. `Render` checks the entries, fills the signal from a
 * carrier that a second oscillator bends, filters it in place, and shapes its volume last.
 * Contours are read by the share of the length that has passed, from 0 to just below 1. `Sway` and
 * `Filter` carry state from one sample to the next, so they must go through the samples in order,
 * and they start afresh with each render.
 */
#include "bake/sound/Layer.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace bake {

namespace {

constexpr double LONGEST = 30;
constexpr double LOWEST_HERTZ = 1;
constexpr double HIGHEST_HERTZ = 20000;
constexpr double SIXTY_DECIBELS_DOWN = 0.001;
constexpr double SEMITONES = 12;

/// Runs a `Wobble`: between -depth and depth.
class Sway {
public:
    // Keeps a reference, so the wobble must outlive it.
    explicit Sway(const Wobble& wobble) : _wobble(wobble) {}

    // To be called exactly once per sample. Adding up the phase lets the rate change without a
    // jump in the sine.
    double Next(double share) {
        _phase += _wobble.rate.At(share) / SAMPLE_RATE;
        return _wobble.depth.At(share) * std::sin(CYCLE * _phase);
    }

private:
    const Wobble& _wobble;
    double _phase = 0;
};

enum class Pass { Low, High, Band };

/// A state-variable filter in its trapezoidal form, which stays stable however fast the cutoff sweeps.
void Filter(Signal& signal, Pass pass, const std::optional<Contour>& cutoff, double resonance) {
    if (!cutoff) {
        return;
    }
    // A resonance of 0.707 gives a damping of 1.414, the flattest response without a peak at the
    // cutoff.
    const double damping = 1 / resonance;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t index = 0; index < signal.size(); ++index) {
        const double hertz = cutoff->FrequencyAt(static_cast<double>(index) / signal.size());
        // The tangent makes up for the warping of frequencies in the discrete filter, so the
        // cutoff lands where it is asked for. It grows without bound towards half the sample rate,
        // and the cutoff has to stay below that.
        const double gain = std::tan(std::numbers::pi * hertz / SAMPLE_RATE);
        // The three outputs depend on each other within the same sample. Solving for this one
        // first avoids feeding back a value that is a sample late.
        const double high = (signal[index] - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        // The band output peaks at the resonance; the damping brings that peak back to 1.
        signal[index] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::High ? high : band * damping);
    }
}

// A duration of 0 is complete from the start, without a division by it.
double Ramp(double elapsed, double duration) {
    return elapsed >= duration ? 1 : std::max(0.0, elapsed / duration);
}

}  // namespace

void Wobble::Describe(TypeBuilder<Wobble>& type) {
    type.Field("rate", &Wobble::rate).Field("depth", &Wobble::depth);
}

void Modulation::Describe(TypeBuilder<Modulation>& type) {
    type.Field("ratio", &Modulation::ratio).Field("depth", &Modulation::depth);
}

void Layer::Describe(TypeBuilder<Layer>& type) {
    type.Field("wave", &Layer::wave)
        .Field("at", &Layer::at)
        .Field("length", &Layer::length)
        .Field("pitch", &Layer::pitch)
        .Field("duty", &Layer::duty)
        .Field("fm", &Layer::fm)
        .Field("vibrato", &Layer::vibrato)
        .Field("drive", &Layer::drive)
        .Field("lowPass", &Layer::lowPass)
        .Field("highPass", &Layer::highPass)
        .Field("bandPass", &Layer::bandPass)
        .Field("resonance", &Layer::resonance)
        .Field("gain", &Layer::gain)
        .Field("attack", &Layer::attack)
        .Field("decay", &Layer::decay)
        .Field("sustain", &Layer::sustain)
        .Field("release", &Layer::release)
        .Field("tremolo", &Layer::tremolo);
}

Signal Layer::Render(std::uint64_t seed) const {
    // Comes first, since the length sizes the signal, and the pitch and cutoffs must be above 0
    // for their ratios.
    Check();
    Signal signal(SamplesIn(length));
    const auto shareAt = [&](std::size_t index) { return static_cast<double>(index) / signal.size(); };

    Oscillator carrier(wave, duty, seed);
    Oscillator modulator(Wave::Sine, duty, seed);
    Sway pitchSway(vibrato);
    for (std::size_t index = 0; index < signal.size(); ++index) {
        const double share = shareAt(index);
        // A sway of 12 semitones doubles the pitch, and one of -12 halves it.
        const double hertz = pitch.FrequencyAt(share) * std::exp2(pitchSway.Next(share) / SEMITONES);
        // The modulator follows the vibrato, so the ratio between the two holds. Its depth is in
        // radians, and the division turns it into cycles: 1 becomes about 0.16.
        const double value = carrier.Next(hertz, modulator.Next(hertz * fm.ratio, 0) * fm.depth.At(share) / CYCLE);
        // The divisor keeps a full peak of 1 at 1 while raising what lies below: at a drive of 1,
        // 0.5 becomes about 0.61. A drive of 0 would divide 0 by 0.
        signal[index] = static_cast<float>(drive > 0 ? std::tanh(value * drive) / std::tanh(drive) : value);
    }

    Filter(signal, Pass::Low, lowPass, resonance);
    Filter(signal, Pass::High, highPass, resonance);
    Filter(signal, Pass::Band, bandPass, resonance);

    Sway volumeSway(tremolo);
    for (std::size_t index = 0; index < signal.size(); ++index) {
        const double share = shareAt(index);
        // With a depth of 0.4, the dip runs from 0 to 0.4 and the volume from 1 down to 0.6, so
        // tremolo only ever takes away.
        const double dip = (tremolo.depth.At(share) - volumeSway.Next(share)) / 2;
        // Applied after drive and filters, so a change of volume doesn't alter the distortion, and
        // the ringing of a filter fades with the rest.
        signal[index] *= static_cast<float>(gain.At(share) * EnvelopeAt(share * length) * (1 - dip));
    }
    return signal;
}

void Layer::Check() const {
    RequireWithin("at", at, 0, LONGEST);
    RequireWithin("length", length, 0.001, LONGEST);
    RequireWithin("duty", duty, 0.02, 0.98);
    // `Filter` divides by it, so it can't be 0.
    RequireWithin("resonance", resonance, 0.1, 100);
    RequireWithin("attack", attack, 0, LONGEST);
    RequireWithin("release", release, 0, LONGEST);
    RequireWithin("decay", decay, 0, LONGEST);
    pitch.Require("pitch", LOWEST_HERTZ, HIGHEST_HERTZ);
    // Within these bounds, the tremolo's factor stays between 0 and 1.
    tremolo.depth.Require("tremolo.depth", 0, 1);
    for (const auto& cutoff : {lowPass, highPass, bandPass}) {
        if (cutoff) {
            cutoff->Require("cutoff", LOWEST_HERTZ, HIGHEST_HERTZ);
        }
    }
}

double Layer::EnvelopeAt(double seconds) const {
    // One ramp rises from the start, the other falls to the end. In a layer shorter than both
    // together they overlap and multiply.
    const double edges = Ramp(seconds, attack) * Ramp(length - seconds, release);
    // Decay starts once the attack is over. With a decay of 0.5 s, 0.25 s later about 0.032 is
    // left, which is 30 dB down. Without a decay this stays 1, and `sustain` has no effect.
    const double left = decay > 0 ? std::pow(SIXTY_DECIBELS_DOWN, std::max(0.0, seconds - attack) / decay) : 1;
    // Where a release overlaps an attack, tones add up by height and noises by power. Either way the sum stays level.
    return (IsNoise(wave) ? std::sqrt(edges) : edges) * std::lerp(sustain, 1.0, left);
}

}  // namespace bake
