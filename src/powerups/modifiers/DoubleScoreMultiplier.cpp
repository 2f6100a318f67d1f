#include "powerups/modifiers/DoubleScoreMultiplier.h"

#include "data/score/ScoreMultiplierInfo.h"

namespace zemlin {

void DoubleScoreMultiplier::SetDoubleScoreActive(bool active) {
    _doubleScoreActive = active;
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

}  // namespace zemlin
