/*
 * Runs a timed effect over one static flag. Both handlers and Reset change it through
 * SetDoubleScoreActive, so the flag and its announcement stay together.
 */
#include "powerups/modifiers/DoubleScoreMultiplier.h"

#include "data/score/ScoreMultiplierInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace zemlin {

ENGINE_REGISTER(DoubleScoreMultiplier);

void DoubleScoreMultiplier::Describe(TypeBuilder<DoubleScoreMultiplier>& type) {
    type.Base<CharacterModifier>();
}

void DoubleScoreMultiplier::SetDoubleScoreActive(bool active) {
    // Repeated calls stay silent: when SwitchOff has cleared the flag and Reset follows, the
    // second call returns here and listeners hear one change, not two.
    if (active == _doubleScoreActive) {
        return;
    }
    _doubleScoreActive = active;
    ScoreMultiplierInfo::TriggerOnScoreMultiplierChanged();
}

Routine DoubleScoreMultiplier::Begin() {
    return RunTimedEffect({.type = UpgradeType::doubleMultiplier,
                           .mysteryTriggered = false,
                           .endsAtZero = true,
                           .switchOn = {this, &DoubleScoreMultiplier::SwitchOn},
                           .switchOff = {this, &DoubleScoreMultiplier::SwitchOff}});
}

void DoubleScoreMultiplier::Reset() {
    CharacterModifier::Reset();
    SetDoubleScoreActive(false);
}

}  // namespace zemlin
