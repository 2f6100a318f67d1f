#pragma once

namespace zemlin::Analytics {

/// Reports each run to the publisher's analytics.
class RunTracker {
public:
    // TODO(analytics): follow the run's events
    static void Initialize() {}
};

}  // namespace zemlin::Analytics
