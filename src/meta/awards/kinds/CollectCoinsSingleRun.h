#pragma once

#include <string>

#include "meta/awards/kinds/SimpleAward.h"

namespace zemlin {

/// Exactly the goal's coins in one run, counted when the game-over screen shows.
class CollectCoinsSingleRun : public SimpleAward {
public:
    using SimpleAward::SimpleAward;

    /// Only an exact count meets the goal.
    bool IsGoalAccomplished(const AwardGoal& goal) override;
    void ActivateCurrentAwardTier() override;
    void DeactivateCurrentAwardTier() override;

protected:
    int Measure() override { return _progress - _offset; }

private:
    void OnCoinsIncreased(int amount) { _progress += amount; }
    void StartOver();
    void OnGameOverScreenShown() { CheckAndUpdateProgress(); }
    void OnNavigatedToScreen(const std::string& screenName);

    int _progress = 0;
    int _offset = 0;
};

}  // namespace zemlin
