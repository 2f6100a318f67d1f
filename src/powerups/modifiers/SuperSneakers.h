#pragma once

#include "powerups/modifiers/CharacterModifier.h"

namespace zemlin {

/// The power-up that makes every jump a high one.
// TODO(powerups): switch the runner's high jump on and off
class SuperSneakers : public CharacterModifier {
public:
    static void Describe(TypeBuilder<SuperSneakers>& type);

    // TODO(powerups): raise it in every frame in which `timeActiveInARow` grows
    static inline constinit Event<> OnSupersneakersTimeActiveChange;

    /// The runner's; none outside the game scene.
    static Ref<SuperSneakers> Instance();

    /// Seconds that the current activation has run without a pause.
    float timeActiveInARow = 0;
};

}  // namespace zemlin
