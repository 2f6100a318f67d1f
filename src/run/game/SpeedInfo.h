#pragma once

#include "engine/reflect/Described.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A range of forward speeds and how long the run takes to climb it.
// TODO(run): describe it for the run controller's settings
struct SpeedInfo {
    float min = 110;             ///< Units a second.
    float max = 220;             ///< Units a second.
    float rampUpDuration = 200;  ///< Seconds.
};

}  // namespace zemlin
