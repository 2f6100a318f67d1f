#pragma once

namespace zemlin {

/// A range of forward speeds, in units per second, and the seconds that the ramp takes to climb it.
// TODO(run): its description, for the scene's settings
struct SpeedInfo {
    float min = 110;
    float max = 220;
    float rampUpDuration = 200;
};

}  // namespace zemlin
