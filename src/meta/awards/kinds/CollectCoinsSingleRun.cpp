/*
 * Adds up coins as they come in and compares the sum with the goal at activation and when the
 * game-over screen shows. The count starts over at each run start and again on reaching the front
 * screen.
 */
#include "meta/awards/kinds/CollectCoinsSingleRun.h"

#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "ui/UIScreenEvents.h"
#include "ui/screens/GameOverScreen.h"

namespace zemlin {

bool CollectCoinsSingleRun::IsGoalAccomplished(const AwardGoal& goal) {
    // With a goal of 50, a run that ends on 50 coins meets it and one that ends on 51 does not.
    // OnCoinsIncreased therefore only adds and runs no check, or passing through 50 would count.
    return dynamic_cast<const AwardSimpleGoal*>(&goal) && Measure() == goal.goal;
}

void CollectCoinsSingleRun::ActivateCurrentAwardTier() {
    GameStats::Instance().OnCoinsIncreased.Add(this, &CollectCoinsSingleRun::OnCoinsIncreased);
    Game::OnGameStarted.Add(this, &CollectCoinsSingleRun::StartOver);
    GameOverScreen::onGameOverScreenShown.Add(this, &CollectCoinsSingleRun::OnGameOverScreenShown);
    UIScreenEvents::OnNavigatedToScreen.Add(this, &CollectCoinsSingleRun::OnNavigatedToScreen);
    CheckAndUpdateProgress();
}

void CollectCoinsSingleRun::DeactivateCurrentAwardTier() {
    GameStats::Instance().OnCoinsIncreased.Remove(this, &CollectCoinsSingleRun::OnCoinsIncreased);
    Game::OnGameStarted.Remove(this, &CollectCoinsSingleRun::StartOver);
    GameOverScreen::onGameOverScreenShown.Remove(this, &CollectCoinsSingleRun::OnGameOverScreenShown);
    UIScreenEvents::OnNavigatedToScreen.Remove(this, &CollectCoinsSingleRun::OnNavigatedToScreen);
}

void CollectCoinsSingleRun::StartOver() {
    _progress = 0;
    _offset = 0;
}

void CollectCoinsSingleRun::OnNavigatedToScreen(const std::string& screenName) {
    if (screenName == "FrontScreen") {
        StartOver();
    }
}

}  // namespace zemlin
