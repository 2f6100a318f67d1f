/*
 * Moves the base of the score count up to the present score at each change of the jump or roll
 * count.
 */
#include "meta/awards/kinds/ScorePointsSingleRunNoJumpOrRollAward.h"

#include "run/stats/GameStats.h"

namespace zemlin {

void ScorePointsSingleRunNoJumpOrRollAward::ActivateCurrentAwardTier() {
    GameStats& stats = GameStats::Instance();
    // Both listeners are in place before the base class runs its first check, and deactivation has
    // to remove the same pair.
    stats.OnJumpsChanged.Add(this, &ScorePointsSingleRunNoJumpOrRollAward::StartCountingHere);
    stats.OnRollsChanged.Add(this, &ScorePointsSingleRunNoJumpOrRollAward::StartCountingHere);
    RunScoreAward::ActivateCurrentAwardTier();
}

void ScorePointsSingleRunNoJumpOrRollAward::DeactivateCurrentAwardTier() {
    GameStats& stats = GameStats::Instance();
    stats.OnJumpsChanged.Remove(this, &ScorePointsSingleRunNoJumpOrRollAward::StartCountingHere);
    stats.OnRollsChanged.Remove(this, &ScorePointsSingleRunNoJumpOrRollAward::StartCountingHere);
    RunScoreAward::DeactivateCurrentAwardTier();
}

}  // namespace zemlin
