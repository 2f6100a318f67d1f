#pragma once

#include "bake/sound/Signal.h"
#include "engine/reflect/Described.h"

namespace bake {

/// Repeats that die away.
struct Echo {
    static void Describe(TypeBuilder<Echo>& type);

    void Apply(Signal& signal) const;

    double delay = 0.12;    ///< Seconds.
    double mix = 0;         ///< The first repeat's volume.
    double feedback = 0.3;  ///< Each further one's share of the last.
};

/// The wash of a room.
struct Reverb {
    static void Describe(TypeBuilder<Reverb>& type);

    void Apply(Signal& signal) const;

    double time = 0.6;  ///< Seconds to fall by 60 dB.
    double mix = 0;     ///< 0.15 is a hint, 0.5 a hall.
};

}  // namespace bake
