/*
 * Moves the base of the score count up to the present score whenever the coin count changes, and
 * leaves the run handling and the checks to RunScoreAward.
 */
#include "meta/awards/kinds/ScorePointsSingleRunNoCoinsAward.h"

#include "run/stats/GameStats.h"

namespace zemlin {

void ScorePointsSingleRunNoCoinsAward::ActivateCurrentAwardTier() {
    GameStats::Instance().OnCoinsChanged.Add(this, &ScorePointsSingleRunNoCoinsAward::StartCountingHere);
    RunScoreAward::ActivateCurrentAwardTier();
}

void ScorePointsSingleRunNoCoinsAward::DeactivateCurrentAwardTier() {
    GameStats::Instance().OnCoinsChanged.Remove(this, &ScorePointsSingleRunNoCoinsAward::StartCountingHere);
    RunScoreAward::DeactivateCurrentAwardTier();
}

}  // namespace zemlin
