#pragma once

#include "foundation/UsingEngine.h"

namespace zemlin {

/// The mystery power-up that doubles every coin for a while.
// TODO(powerups): derive from CharacterModifier and run for its time
class DoubleCoins {
public:
    static bool HasDoubleCoinsModifier() { return _hasDoubleCoinsModifier; }
    static void SetHasDoubleCoinsModifier(bool running) { _hasDoubleCoinsModifier = running; }

private:
    static inline constinit bool _hasDoubleCoinsModifier = false;
};

}  // namespace zemlin
