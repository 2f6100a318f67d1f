#pragma once

namespace zemlin {

/// Turns the system's warnings of low memory into a refresh of the caches, at most every 10 s.
class MemoryWarningHandler {
public:
    // TODO(analytics): hear the engine's low-memory warnings
    static void StartTracking() {}
};

}  // namespace zemlin
