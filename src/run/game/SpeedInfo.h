#pragma once

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A range that the level speed ramps across, in world units per second.
struct SpeedInfo {
    static void Describe(TypeBuilder<SpeedInfo>& type);

    float min = 110;  ///< At the start of the ramp.
    float max = 220;  ///< From the end of the ramp on. Much above 300 the runner outruns the track that is built.
    /// Seconds of ramp time from `min` to `max`. The configured record's value holds for every range.
    float rampUpDuration = 200;
};

}  // namespace zemlin
