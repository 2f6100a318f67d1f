/*
 * Moves a settled tournament's result into the save and pays it out, through the celebration popup
 * or silently. Two saved ids steer this: a pending result is uncollected as long as its id differs
 * from the last awarded one. A refresh pays an older uncollected result before the new one
 * overwrites it. The count of beaten friends stays in file state until it is stored with a result.
 */
#include "meta/tournaments/TopRunRewardHelper.h"

#include "engine/runtime/FirstUse.h"
#include "meta/rewards/CelebrationReward.h"
#include "meta/rewards/RewardManager.h"
#include "meta/tournaments/IManager.h"
#include "meta/tournaments/IPlayer.h"
#include "meta/tournaments/ITournament.h"
#include "meta/tournaments/TopRunEventsHandler.h"
#include "meta/tournaments/TopRunRoot.h"
#include "save/facades/TopRunSave.h"
#include "save/stats/StatTools.h"
#include "ui/Navigation.h"
#include "ui/UIScreens.h"

namespace zemlin {
namespace {

struct RewardState {
    int amountOfFriendsBeaten = 0;
};

constinit FirstUse<RewardState> _state;

/// By the reward's one-based rank: the statistics counted for it.
struct PlacingStats {
    int rank;
    Stat placing;
    bool medal;  ///< Also counts towards five or better, which only the medal ranks do.
};

// The statistics count from zero and the ranks from one: a saved rank of 0 becomes 1 in
// `GetPendingReward` and is counted as `TopRunRank0`. Ranks 1 to 4 raise two statistics, ranks 5
// to 11 one.
constexpr PlacingStats PLACING_STATS[] = {
    {1, Stat::TopRunRank0, true},   {2, Stat::TopRunRank1, true},    {3, Stat::TopRunRank2, true},
    {4, Stat::TopRunRank3, true},   {5, Stat::TopRunRank4, false},   {6, Stat::TopRunRank5, false},
    {7, Stat::TopRunRank6, false},  {8, Stat::TopRunRank7, false},   {9, Stat::TopRunRank8, false},
    {10, Stat::TopRunRank9, false}, {11, Stat::TopRunRank10, false},
};

}  // namespace

int TopRunRewardHelper::amountOfFriendsBeaten() {
    return _state->amountOfFriendsBeaten;
}

void TopRunRewardHelper::RefreshPendingResults() {
    const Shared<IManager> manager = TopRunRoot::manager();
    const Shared<ITournament> tournament = manager ? manager->tournament() : nullptr;
    // There is no tournament without a manager, so the score can be read here without another
    // check.
    if (!tournament || !tournament->hasResult() || manager->score() < 1) {
        return;
    }
    const std::string stored = TopRunSave::pendingTopRunResultID();
    if (!stored.empty()) {
        // The pending id stays in the save after collection, so later refreshes of the same
        // tournament stop here and cannot bring a collected result back.
        if (stored == tournament->id()) {
            return;
        }
        CalculateBeatenFriendsAward();
        if (TopRunSave::lastTopRunResultAwardedID() != stored) {
            // Has to come before the override below, which replaces the id and rank that this
            // payment reads from the save.
            GivePendingRewardSilently();
        }
    }
    OverridePendingResults(*manager);
}

bool TopRunRewardHelper::ShouldShowResults() {
    const std::string pending = TopRunSave::pendingTopRunResultID();
    return !pending.empty() && pending != TopRunSave::lastTopRunResultAwardedID();
}

Shared<CelebrationReward> TopRunRewardHelper::GetPendingReward() {
    auto reward = CelebrationReward::Of(CelebrationRewardOrigin::TopRun, CelebrationRewardType::topRun);
    reward->rank = TopRunSave::pendingTopRunResultsRank() + 1;
    reward->score = TopRunSave::pendingTopRunResultsScore();
    reward->weekNumber = TopRunSave::pendingTopRunResultsWeek();
    return reward;
}

void TopRunRewardHelper::PrepareAndCallCelebrationScreen(const IManager* /*manager*/) {
    RewardManager::AddRewardToUnlock(GetPendingReward());
    // Marked as awarded when it is queued, not when the popup closes, so `ShouldShowResults` turns
    // false at once.
    TopRunSave::SetLastTopRunResultAwardedID(TopRunSave::pendingTopRunResultID());
    Navigation::QueuePopup(UIScreens::CELEBRATION_POPUP);
}

void TopRunRewardHelper::GivePendingRewardSilently() {
    TrackRewardStats(*GetPendingReward());
    TopRunSave::SetLastTopRunResultAwardedID(TopRunSave::pendingTopRunResultID());
    // Raised after the id is marked, so that a listener asking `ShouldShowResults` already finds
    // nothing to collect.
    TopRunEventsHandler::instance().TriggerOnTopRunChanged(nullptr, TournamentChangedEventArgs{});
}

void TopRunRewardHelper::TrackRewardStats(const CelebrationReward& reward) {
    for (const PlacingStats& row : PLACING_STATS) {
        if (row.rank == reward.rank) {
            StatTools::IncrementValue(row.placing);
            if (row.medal) {
                StatTools::IncrementValue(Stat::TopRunRank5orBetter);
            }
            return;
        }
    }
    // A rank without a row in the table, such as 12, is counted here.
    StatTools::IncrementValue(Stat::NotSet);
}

void TopRunRewardHelper::CalculateBeatenFriendsAward() {
    const Shared<IManager> manager = TopRunRoot::manager();
    const Shared<ITournament> tournament = manager ? manager->tournament() : nullptr;
    if (!tournament) {
        return;
    }
    int beaten = 0;
    for (const Shared<IPlayer>& player : tournament->GetPlayers()) {
        // A tie does not count: with a score of 500, friends at 400, 500 and 600 give one beaten
        // friend.
        if (player->isFriend() && player->score() < manager->score()) {
            ++beaten;
        }
    }
    _state->amountOfFriendsBeaten = beaten;
}

void TopRunRewardHelper::OverridePendingResults(const IManager& manager) {
    const Shared<ITournament> tournament = manager.tournament();
    if (!tournament) {
        return;
    }
    TopRunSave::SetPendingTopRunResultID(tournament->id());
    TopRunSave::SetPendingTopRunResultsWeek(tournament->sequenceId());
    TopRunSave::SetPendingTopRunResultsScore(manager.score());
    // Stored as the tournament counts it; `GetPendingReward` adds the one.
    TopRunSave::SetPendingTopRunResultsRank(tournament->GetRankForScore(manager.score()));
    TopRunSave::SetPendingTopRunBeatenFriendsAward(_state->amountOfFriendsBeaten);
}

}  // namespace zemlin
