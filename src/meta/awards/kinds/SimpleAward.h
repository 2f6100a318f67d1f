#pragma once

#include "meta/awards/Award.h"

namespace zemlin {

/// An award with one measure for all of its goals, which are plain numbers: everything but the statistics.
class SimpleAward : public Award {
public:
    using Award::Award;

    /// Met once the measure reaches the goal.
    bool IsGoalAccomplished(const AwardGoal& goal) override;
    int GetProgressForGoal(const AwardGoal& goal) override;
    void RecordNewOffsets() override {}

protected:
    /// What the award counts now.
    virtual int Measure() = 0;
    /// For the game's events after which the measure may have moved.
    void Recheck() { CheckAndUpdateProgress(); }
};

/// Starts the run's score measures over at each run and freezes them in the menus, where the last run's score is
/// still held.
class RunScoreAward : public SimpleAward {
public:
    using SimpleAward::SimpleAward;

    void ActivateCurrentAwardTier() override;
    void DeactivateCurrentAwardTier() override;

protected:
    int Measure() override;
    /// Counts from the score that the run has now.
    void StartCountingHere();
    virtual void WhenRunStarted() { _offset = 0; }
    virtual void WhenRunEnded() { StartCountingHere(); }

    int _offset = 0;

private:
    void OnScoreChanged() { CheckAndUpdateProgress(); }
};

}  // namespace zemlin
