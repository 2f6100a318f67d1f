#pragma once

#include <cstdint>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The score multiplier: the player's mission-set level, plus what the run adds on top. Every metre and every pickup
/// bonus of a run is worth this much; the game-over screen, the coin conversion and the reports read the level alone.
///
/// Whatever changes one of its inputs (a new mission set, a booster, the double-score or plus-ten power-up, the
/// character-day bonus, a reset of the run's statistics) calls `TriggerOnScoreMultiplierChanged`, so that the in-run
/// display can refresh its label. Main thread only.
class ScoreMultiplierInfo {
public:
    static inline constinit Event<> onScoreMultiplierChanged;

    /// The multiplier of the running game: at most (30 + 5 + 7 + 10) × 2 = 104, since the boosts come after the clamp.
    static std::int32_t scoreMultiplier();
    /// The mission-set level alone, 1 to 30.
    static std::int32_t rawMultiplier();

    static void TriggerOnScoreMultiplierChanged() { onScoreMultiplierChanged.Raise(); }
};

}  // namespace zemlin
