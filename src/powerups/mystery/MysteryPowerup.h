#pragma once

#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterModifier;

/// The pickup that gives one of several effects at random.
class MysteryPowerup {
public:
    /// Seconds that a board from this pickup lasts.
    static constexpr float GetRandomHoverboardDuration() { return 15; }

    /// The power-up to give.
    static Ref<CharacterModifier> GetRandomModifier() {
        // TODO(powerups): draw one by the weights of the catalogue
        return nullptr;
    }
};

}  // namespace zemlin
