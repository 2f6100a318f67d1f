#pragma once

#include <string>

#include "engine/runtime/time/DateTime.h"

namespace engine {

/// The device's date, time and time zone. Any thread may read it.
class WallClock {
public:
    static DateTime Utc();
    static DateTime Local() { return Utc().ToLocal(); }

    /// From now on the date is this one plus what `RealClock` has advanced since. Call it after making that stepped.
    static void Set(DateTime now);

    /// Of the device's zone, daylight saving included. A date that is not UTC is taken as local; in the hour that a
    /// change of the clocks skips or repeats, standard time counts, unless the date came from `ToLocal`.
    static Duration OffsetAt(DateTime date);

    /// By a name such as "Europe/Copenhagen" or "UTC". Call it before other threads start.
    static void SetZone(const std::string& name);
};

}  // namespace engine
