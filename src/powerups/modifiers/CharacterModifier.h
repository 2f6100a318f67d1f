#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// A timed power-up of the run.
// TODO(powerups): run for its time, pause, resume and stop
class CharacterModifier : public Component {
public:
    static void Describe(TypeBuilder<CharacterModifier>& type);

    /// Whether it may run while the runner is in an alternate route.
    virtual bool IsAllowedInAlternateRoutes() const { return true; }

    /// Set before adding when the mystery power-up chose it.
    bool TriggeredByMysteryPowerup = false;
};

}  // namespace zemlin
