/*
 * Counts missions completed during a run and checks progress at activation and after each counted
 * mission. A run start sets both the count and its base to 0, and the menu screen raises the base
 * to the count, which makes the measure 0.
 */
#include "meta/awards/kinds/CompleteMissionsSingleRun.h"

#include "meta/missions/MissionsManager.h"
#include "run/game/Game.h"

namespace zemlin {

void CompleteMissionsSingleRun::ActivateCurrentAwardTier() {
    MissionsManager::onMissionComplete.Add(this, &CompleteMissionsSingleRun::OnMissionComplete);
    Game::OnGameStarted.Add(this, &CompleteMissionsSingleRun::OnRunStarted);
    Game::OnMenuScreenShown.Add(this, &CompleteMissionsSingleRun::OnRunEnded);
    CheckAndUpdateProgress();
}

void CompleteMissionsSingleRun::DeactivateCurrentAwardTier() {
    MissionsManager::onMissionComplete.Remove(this, &CompleteMissionsSingleRun::OnMissionComplete);
    Game::OnGameStarted.Remove(this, &CompleteMissionsSingleRun::OnRunStarted);
    Game::OnMenuScreenShown.Remove(this, &CompleteMissionsSingleRun::OnRunEnded);
}

void CompleteMissionsSingleRun::OnMissionComplete(const std::string& /*message*/, std::int32_t /*missionIndex*/) {
    // A mission completed outside a run is neither counted nor followed by a check.
    if (MissionsManager::Instance().inRun()) {
        ++_progress;
        CheckAndUpdateProgress();
    }
}

void CompleteMissionsSingleRun::OnRunStarted() {
    _progress = 0;
    _offset = 0;
}

}  // namespace zemlin
