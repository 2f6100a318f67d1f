#pragma once

#include "powerups/modifiers/CharacterModifier.h"

namespace zemlin {

/// The power-up that doubles the score multiplier for a while. It runs on through flights.
class DoubleScoreMultiplier : public CharacterModifier {
public:
    static void Describe(TypeBuilder<DoubleScoreMultiplier>& type);

    static bool doubleScoreActive() { return _doubleScoreActive; }
    /// Announces a change of the multiplier, and only a change.
    static void SetDoubleScoreActive(bool active);

    Routine Begin() override;
    void Reset() override;

private:
    void SwitchOn() { SetDoubleScoreActive(true); }
    void SwitchOff() { SetDoubleScoreActive(false); }

    static inline constinit bool _doubleScoreActive = false;
};

}  // namespace zemlin
