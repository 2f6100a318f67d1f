#pragma once

#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IManager;
struct CelebrationReward;

/// A settled tournament becomes a pending result in the cloud record until the player collects it; collecting
/// queues a medal for the celebration popup. A result still waiting when the next one settles is paid silently. Only
/// statistics are ever counted for a placing: no coins or keys. Main thread only.
class TopRunRewardHelper {
public:
    /// Takes a newly settled result into the save, once; a player who scored nothing gets none.
    static void RefreshPendingResults();
    /// A result is stored and not yet collected or paid.
    static bool ShouldShowResults();
    /// The celebration's record of the pending result: its medal or rank, score and week.
    static Shared<CelebrationReward> GetPendingReward();
    /// Queues the pending result for the celebration popup. The manager is not used.
    static void PrepareAndCallCelebrationScreen(const IManager* manager);
    /// Counts the pending result's placing, with no popup.
    static void GivePendingRewardSilently();
    /// Counts a paid reward's placing into the player's statistics.
    static void TrackRewardStats(const CelebrationReward& reward);
    /// Counts the friends whose score in the current tournament is below the player's.
    static void CalculateBeatenFriendsAward();
    /// Stores the manager's current result as the pending one.
    static void OverridePendingResults(const IManager& manager);

    static int amountOfFriendsBeaten();
};

}  // namespace zemlin
