#pragma once

namespace zemlin {

/// The part of the save that only debug builds use.
class DebugSave {
public:
    /// A `DeviceInfo::PerformanceLevel`, or -1 for the device's own.
    static int overridePerformanceLevel();
};

}  // namespace zemlin
