#pragma once

#include <string>

#include "engine/runtime/time/DateTime.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The pauses imposed on hosts that failed, by name alone: scheme and port don't count. Usable from any thread.
class Hosts {
public:
    /// For twice as long as the last time, within these seconds. Where they cross, `maxTime` wins.
    static void BackOff(const std::string& host, double minTime, double maxTime);
    /// The next doubling starts from the length of this pause.
    static void BackOff(const std::string& host, DateTime until);
    static void BackOff(const std::string& host, double seconds);

    /// Ends the pause and forgets its length.
    static void DontBackOff(const std::string& host);
    /// What is left of the pause, or 0.
    static double GetBackOffSeconds(const std::string& host);
};

}  // namespace zemlin
