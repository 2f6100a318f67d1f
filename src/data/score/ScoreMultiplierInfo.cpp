/*
 * Works out the multiplier in two stages: the mission-set level is clamped first, then the run's
 * boosts are added and the sum is doubled last. Nothing is cached, so each call reads its inputs
 * as they are at that moment.
 */
#include "data/score/ScoreMultiplierInfo.h"

#include <algorithm>

#include "data/catalogues/Upgrades.h"
#include "data/globals/Globals.h"
#include "powerups/modifiers/DoubleScoreMultiplier.h"
#include "powerups/modifiers/PlusMultiplier.h"
#include "run/stats/GameStats.h"
#include "save/facades/PlayerSave.h"

namespace zemlin {

namespace {

// Any tier other than 2 or 3, 0 included, earns the tier 1 bonus.
int ScoreBoosterBonus(int tier) {
    switch (tier) {
        case 3:
            return Upgrades::SCORE_BOOSTER_MULTIPLIER_TIER3;
        case 2:
            return Upgrades::SCORE_BOOSTER_MULTIPLIER_TIER2;
        default:
            return Upgrades::SCORE_BOOSTER_MULTIPLIER_TIER1;
    }
}

}  // namespace

std::int32_t ScoreMultiplierInfo::scoreMultiplier() {
    const GameStats& stats = GameStats::Instance();
    std::int32_t multiplier = rawMultiplier();
    if (stats.CharacterDayEventActivated()) {
        multiplier += Upgrades::CHARACTER_DAY_MULTIPLIER;
    }
    if (stats.ScoreBoosterActivated()) {
        multiplier += ScoreBoosterBonus(stats.ScoreBoosterTier());
    }
    if (PlusMultiplier::plusMultiplierEnabled()) {
        multiplier += Upgrades::PLUS_MULTIPLIER_MYSTERY_POWERUP;
    }
    // Doubling comes last so that it covers the boosts too: level 5 with the plus-ten power-up
    // gives (5 + 10) × 2 = 30, not 20.
    if (DoubleScoreMultiplier::doubleScoreActive()) {
        multiplier *= 2;
    }
    return multiplier;
}

// Mission set 0 is level 1, and a negative set gives 1 as well.
std::int32_t ScoreMultiplierInfo::rawMultiplier() {
    // Computed in 64 bits, so that a damaged mission set near the largest integer still clamps to the top.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{PlayerSave::currentMissionSet()} + 1, 1, Globals::MAX_MULTIPLIER));
}

}  // namespace zemlin
