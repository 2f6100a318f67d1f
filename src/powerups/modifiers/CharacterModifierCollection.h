#pragma once

#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"
#include "foundation/UsingEngine.h"
#include "powerups/modifiers/CharacterModifier.h"

namespace zemlin {

/// The power-ups running in this run, and the event that announces each change.
// TODO(powerups): add, step, pause, resume, stop and reset the run's power-ups, and announce each change
class CharacterModifierCollection : public Object {
public:
    /// Starts it from the next step; one that runs already starts over with a full timer.
    void Add(Ref<CharacterModifier> /*modifier*/) {
        // TODO(powerups): start the power-up
    }

    // TODO(powerups): the run's own power-ups, found once
    Ref<CharacterModifier> CoinMagnet() const { return nullptr; }
    Ref<CharacterModifier> SuperSneakes() const { return nullptr; }
    Ref<CharacterModifier> DoubleScoreMultiplier() const { return nullptr; }
};

}  // namespace zemlin
