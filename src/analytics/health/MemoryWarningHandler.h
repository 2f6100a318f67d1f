#pragma once

#include <string>

namespace zemlin {

/// Turns the system's warnings of low memory into a refresh of the caches, at most every 10 s.
class MemoryWarningHandler {
public:
    // TODO(analytics): hear the engine's low-memory warnings
    static void StartTracking() {}
    /// The top screen when a cleanup began, which the interface shows again after it.
    static inline std::string activeScreenDuringCleanup;
};

}  // namespace zemlin
