#include "meta/tournaments/TopRunRewardHelper.h"

#include "meta/tournaments/ITournament.h"

namespace zemlin {

bool TopRunRewardHelper::ShouldShowResults(const Shared<ITournament>& /*tournament*/) {
    // TODO(tournaments): once the result's reveal is due
    return false;
}

}  // namespace zemlin
