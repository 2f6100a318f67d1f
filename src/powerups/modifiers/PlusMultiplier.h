#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The mystery power-up that adds ten to the score multiplier for a while.
// TODO(powerups): derive from CharacterModifier, run for its time and show its message
class PlusMultiplier {
public:
    static bool plusMultiplierEnabled() { return _plusMultiplierEnabled; }
    /// Announces the change of the multiplier.
    static void SetPlusMultiplierEnabled(bool enabled);

private:
    static inline constinit bool _plusMultiplierEnabled = false;
};

}  // namespace zemlin
