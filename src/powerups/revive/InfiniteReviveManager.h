#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// How the key price of a revive grows and how many video revives a run may have, by the revive A/B test.
class InfiniteReviveManager {
public:
    // TODO(powerups): the groups of the A/B test; until then, those of its built-in payload, group "D" with 3 revives
    static bool CanBeOverriddenByOnlineSettings() { return true; }
    static int GetMaxNumberOfRevives(int /*defaultValue*/) { return 3; }
    static bool NeedsKeyIncreaseWhenUsingVideos() { return false; }
    static bool NeedsKeyIncreaseWhenUsingKeys() { return true; }
};

}  // namespace zemlin
