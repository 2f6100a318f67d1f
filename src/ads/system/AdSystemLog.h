#pragma once

#include <string_view>

namespace zemlin {

/// The ad core's log: only errors are written, each with the frame it happened in.
class AdSystemLog {
public:
    static inline bool isRunningTests = false;  ///< While set, not even errors are written.

    static void Log(std::string_view /*message*/) {}
    static void LogWarning(std::string_view /*message*/) {}
    static void LogError(std::string_view message);
};

}  // namespace zemlin
