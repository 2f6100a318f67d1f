#pragma once

#include "powerups/modifiers/CharacterModifier.h"

namespace zemlin {

/// The power-up that makes every jump a high one.
// TODO(powerups): switch the runner's high jump on and off
class SuperSneakers : public CharacterModifier {
public:
    static void Describe(TypeBuilder<SuperSneakers>& type);
};

}  // namespace zemlin
