#pragma once

namespace zemlin {

/// Keeps a flight's climb clear of what spans or stands in the track. The climb rises through the viaduct's deck and
/// past the pillars in the lanes, which neither the runner nor the camera may be seen to pass through: so over the
/// track, from just behind the camera to a stretch ahead of the runner, the structures' shader leaves them out. The
/// stretch is a global shader value in world units; outside a climb it is empty. Main thread only.
class FlightClearing {
public:
    static constexpr const char* Keyword = "_FlightClearing";
    /// Units either side of the track's middle: the lanes' pillars and the spans over the track, with the girders
    /// along its edges at 30, which would otherwise wall in a camera that climbs beside them; not the piers further
    /// out.
    static constexpr float HalfWidth = 34;

    /// Leaves out what lies over the track between these world z.
    static void Clear(float fromZ, float toZ);
    /// Shows everything again.
    static void End();
};

}  // namespace zemlin
