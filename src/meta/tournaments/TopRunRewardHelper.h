#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class ITournament;

/// The results of finished tournaments that wait to be shown and paid.
class TopRunRewardHelper {
public:
    /// Whether a finished tournament's result waits for the player.
    static bool ShouldShowResults() {
        // TODO(tournaments): the results that the client has fetched
        return false;
    }
    /// Whether the player is to see the result of that tournament now.
    static bool ShouldShowResults(const Shared<ITournament>& tournament);
    /// Asks the client again which results wait.
    static void RefreshPendingResults() {
        // TODO(tournaments): fetch the finished tournaments' results
    }
};

/// Whether the tournament service is down for maintenance.
class TopRunMaintenance {
public:
    static bool IsActive() {
        // TODO(tournaments): the maintenance window from the settings
        return false;
    }
};

}  // namespace zemlin
