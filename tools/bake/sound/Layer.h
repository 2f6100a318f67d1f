#pragma once

#include <optional>

#include "bake/sound/Contour.h"
#include "bake/sound/Oscillator.h"
#include "bake/sound/Signal.h"

namespace bake {

/// A slow sine that sways something.
struct Wobble {
    static void Describe(TypeBuilder<Wobble>& type);

    Contour rate = 6;  ///< Hertz.
    Contour depth = 0;
};

/// A second sine that bends the wave. Whole ratios sound reedy, others like bells and metal.
struct Modulation {
    static void Describe(TypeBuilder<Modulation>& type);

    double ratio = 1;   ///< Of its pitch to the layer's.
    Contour depth = 0;  ///< Radians. 1 is warm, 5 is harsh.
};

/// One voice of an effect: a wave, driven, filtered and shaped, in that order. Times are in seconds.
struct Layer {
    static void Describe(TypeBuilder<Layer>& type);

    /// From its own start. Throws `FormatError` for an entry that is out of range.
    Signal Render(std::uint64_t seed) const;

    Wave wave = Wave::Sine;
    double at = 0;
    double length = 0.2;
    Contour pitch = 440;  ///< Hertz.
    double duty = 0.5;
    Modulation fm;
    Wobble vibrato;    ///< Its depth is in semitones.
    double drive = 0;  ///< Rounds the peaks off: 1 thickens, 10 is a fuzz.

    // Hertz. Each falls by 12 dB an octave.
    std::optional<Contour> lowPass;
    std::optional<Contour> highPass;
    std::optional<Contour> bandPass;
    double resonance = 0.707;  ///< Of all three. From 3 up they start to whistle.

    Contour gain = 1;
    double attack = 0.003;  ///< Shorter ones click.
    double decay = 0;       ///< How long it takes to fall by 60 dB, towards `sustain`. 0 for never.
    double sustain = 0;
    double release = 0.01;  ///< The last part of its length.
    Wobble tremolo;         ///< Its depth is the share of the volume that it takes away.

private:
    void Check() const;
    double EnvelopeAt(double seconds) const;
};

}  // namespace bake
