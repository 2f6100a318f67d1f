#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"
#include "save/facades/TopRunSave.h"

namespace zemlin {

class ITournament;
struct CelebrationReward;

/// The results of finished tournaments that wait to be shown and paid.
class TopRunRewardHelper {
public:
    /// A finished tournament's result waits to be shown: one is pending that has not been paid yet.
    static bool ShouldShowResults() {
        const std::string pending = TopRunSave::pendingTopRunResultID();
        return !pending.empty() && pending != TopRunSave::lastTopRunResultAwardedID();
    }
    /// Whether the player is to see the result of that tournament now.
    static bool ShouldShowResults(const Shared<ITournament>& tournament);
    /// Counts the rank statistics of a tournament reward that has been paid.
    static void TrackRewardStats(const CelebrationReward& reward);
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
