#pragma once

namespace zemlin {

/// The A/B tests by identifier, and the tags that this player has been given by them.
class ABTestManager {
public:
    // TODO(analytics): read the tests from the downloaded settings
    /// Only the first call counts. Start-up makes it.
    static void Initialize() {}
};

}  // namespace zemlin
