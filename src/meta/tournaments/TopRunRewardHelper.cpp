#include "meta/tournaments/TopRunRewardHelper.h"

#include "meta/tournaments/ITournament.h"

namespace zemlin {

bool TopRunRewardHelper::ShouldShowResults(const Shared<ITournament>& /*tournament*/) {
    // TODO(tournaments): once the result's reveal is due
    return false;
}

void TopRunRewardHelper::TrackRewardStats(const CelebrationReward& /*reward*/) {
    // TODO(tournaments): count the reward's rank among the player's tournament statistics
}

}  // namespace zemlin
