#include "run/stats/GameStats.h"

#include "data/score/ScoreMultiplierInfo.h"
#include "engine/runtime/FirstUse.h"

namespace zemlin {

namespace {

constinit FirstUse<GameStats> _instance;

}  // namespace

GameStats& GameStats::Instance() {
    return *_instance;
}

void GameStats::SetCharacterDayEventActivated(bool activated) {
    _characterDayEventActivated = activated;
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

void GameStats::SetScoreBoosterTier(int tier) {
    _scoreBoosterTier = tier;
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

}  // namespace zemlin
