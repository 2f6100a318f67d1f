#include "bake/sound/Space.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace bake {

namespace {

constexpr double INAUDIBLE = 0.001;

// Delays in samples. They are primes, so that their repeats never pile up into a ring.
constexpr std::size_t REFLECTIONS[] = {1117, 1187, 1277, 1361, 1423, 1493, 1559, 1619};
constexpr std::size_t DIFFUSIONS[] = {557, 443, 337, 227};
constexpr float DIFFUSION = 0.5f;
constexpr float DULLING = 0.3f;  ///< Walls swallow high notes first.

/// The signal bouncing between two walls that many samples apart.
Signal Bounce(const Signal& signal, std::size_t delay, float kept) {
    Signal heard(signal.size());
    float dulled = 0;
    for (std::size_t index = delay; index < signal.size(); ++index) {
        dulled = std::lerp(heard[index - delay], dulled, DULLING);
        heard[index] = signal[index - delay] + dulled * kept;
    }
    return heard;
}

/// Smears it in time without colouring it.
void Diffuse(Signal& signal, std::size_t delay) {
    Signal line(delay);
    for (std::size_t index = 0; index < signal.size(); ++index) {
        float& slot = line[index % delay];
        const float fed = signal[index] + DIFFUSION * slot;
        signal[index] = slot - DIFFUSION * fed;
        slot = fed;
    }
}

}  // namespace

void Echo::Describe(TypeBuilder<Echo>& type) {
    type.Field("delay", &Echo::delay).Field("mix", &Echo::mix).Field("feedback", &Echo::feedback);
}

void Echo::Apply(Signal& signal) const {
    RequireWithin("echo.delay", delay, 0.001, 2);
    RequireWithin("echo.mix", mix, 0, 1);
    RequireWithin("echo.feedback", feedback, 0, 0.9);
    const Signal dry = signal;
    std::size_t start = 0;
    for (double gain = mix; gain > INAUDIBLE; gain *= feedback) {
        start += SamplesIn(delay);
        MixInto(signal, dry, start, static_cast<float>(gain));
    }
}

void Reverb::Describe(TypeBuilder<Reverb>& type) {
    type.Field("time", &Reverb::time).Field("mix", &Reverb::mix);
}

void Reverb::Apply(Signal& signal) const {
    RequireWithin("reverb.time", time, 0.05, 10);
    RequireWithin("reverb.mix", mix, 0, 1);
    if (mix == 0) {
        return;
    }
    constexpr double LAST_REFLECTION = 0.2;  // Seconds that the delays themselves add to the tail, with room to spare.
    signal.resize(signal.size() + SamplesIn(time + LAST_REFLECTION));

    Signal wash;
    for (const std::size_t delay : REFLECTIONS) {
        const double kept = std::pow(INAUDIBLE, delay / (time * SAMPLE_RATE));
        MixInto(wash, Bounce(signal, delay, static_cast<float>(kept)));
    }
    for (const std::size_t delay : DIFFUSIONS) {
        Diffuse(wash, delay);
    }
    MixInto(signal, wash, 0, static_cast<float>(mix / std::sqrt(std::size(REFLECTIONS))));
}

}  // namespace bake
