#include "powerups/modifiers/PlusMultiplier.h"

#include "data/score/ScoreMultiplierInfo.h"

namespace zemlin {

void PlusMultiplier::SetPlusMultiplierEnabled(bool enabled) {
    _plusMultiplierEnabled = enabled;
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

}  // namespace zemlin
