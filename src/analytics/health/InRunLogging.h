#pragma once

namespace zemlin {

/// Reports what the player uses during runs.
class InRunLogging {
public:
    // TODO(analytics): follow the run's events
    static void Init() {}
};

}  // namespace zemlin
