/*
 * Compares one measure with plain-number goals, and supplies the score measure shared by the
 * awards that count within a run.
 */
#include "meta/awards/kinds/SimpleAward.h"

#include "run/game/Game.h"
#include "run/stats/GameStats.h"

namespace zemlin {

// A goal of another kind is never met, and GetProgressForGoal gives 0 for it.
bool SimpleAward::IsGoalAccomplished(const AwardGoal& goal) {
    return dynamic_cast<const AwardSimpleGoal*>(&goal) && Measure() >= goal.goal;
}

int SimpleAward::GetProgressForGoal(const AwardGoal& goal) {
    return dynamic_cast<const AwardSimpleGoal*>(&goal) ? Measure() : 0;
}

void RunScoreAward::ActivateCurrentAwardTier() {
    GameStats::Instance().OnScoreChanged.Add(this, &RunScoreAward::OnScoreChanged);
    // These pointers name virtual methods, so a derived award's override is what gets called.
    Game::OnGameStarted.Add(this, &RunScoreAward::WhenRunStarted);
    Game::OnMenuScreenShown.Add(this, &RunScoreAward::WhenRunEnded);
    CheckAndUpdateProgress();
}

void RunScoreAward::DeactivateCurrentAwardTier() {
    GameStats::Instance().OnScoreChanged.Remove(this, &RunScoreAward::OnScoreChanged);
    Game::OnGameStarted.Remove(this, &RunScoreAward::WhenRunStarted);
    Game::OnMenuScreenShown.Remove(this, &RunScoreAward::WhenRunEnded);
}

int RunScoreAward::Measure() {
    return GameStats::Instance().Score() - _offset;
}

// At a score of 1200 the base becomes 1200, and a later score of 1500 measures 300.
void RunScoreAward::StartCountingHere() {
    _offset = GameStats::Instance().Score();
}

}  // namespace zemlin
