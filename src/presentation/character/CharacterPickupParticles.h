#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The effects on the runner that coins and pickups play when they are collected.
// TODO(presentation): the coin and pickup effects
class CharacterPickupParticles : public Component {
public:
    /// The sound and flash of any pickup taken from a spawn point.
    void PickedUpPowerUp() {
        // TODO(presentation): play "PowerUpPickup" and the power-up flash
    }
    void PickedUpHuntToken() {
        // TODO(presentation): have the hunt token's effect played
    }
};

}  // namespace zemlin
