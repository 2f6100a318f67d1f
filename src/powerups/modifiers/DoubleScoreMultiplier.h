#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The power-up that doubles the score multiplier for a while.
// TODO(powerups): derive from CharacterModifier and run for its time
class DoubleScoreMultiplier {
public:
    static bool doubleScoreActive() { return _doubleScoreActive; }
    /// Announces the change of the multiplier.
    static void SetDoubleScoreActive(bool active);

private:
    static inline constinit bool _doubleScoreActive = false;
};

}  // namespace zemlin
