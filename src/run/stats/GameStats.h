#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// What the current run has counted so far. Main thread only.
// TODO(run): count the run's score, coins, pickups and power-up timers
class GameStats {
public:
    static GameStats& Instance();

    /// Whether the character-day bonus applies to this run.
    bool CharacterDayEventActivated() const { return _characterDayEventActivated; }
    void SetCharacterDayEventActivated(bool activated);

    /// Whether a score booster was used in this run.
    bool ScoreBoosterActivated() const { return _scoreBoosterActivated; }
    void SetScoreBoosterActivated(bool activated) { _scoreBoosterActivated = activated; }

    /// How many score boosters this run has used, 1 to 3.
    int ScoreBoosterTier() const { return _scoreBoosterTier; }
    void SetScoreBoosterTier(int tier);

private:
    bool _characterDayEventActivated = false;
    bool _scoreBoosterActivated = false;
    int _scoreBoosterTier = 0;
};

}  // namespace zemlin
