#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The effects on the runner that coins and pickups play when they are collected.
// TODO(presentation): the coin and pickup effects
class CharacterPickupParticles : public Component {
public:
    /// Where the coin effect plays; the coin magnet carries it along while it runs.
    Ref<Transform> CoinEFX;
    /// The coin effect's own place under the runner, to which it returns.
    Vec3 coinEfxOffset{};

    /// A coin was collected there: a sparkle at the coin and a chime that rises with a quick row of coins.
    void PickedUpCoin(Transform& /*coin*/) {
        // TODO(presentation): the coin's sparkle and its rising chime
    }

    /// The sound and flash of any pickup taken from a spawn point.
    void PickedUpPowerUp() {
        // TODO(presentation): play "PowerUpPickup" and the power-up flash
    }
    void PickedUpHuntToken() {
        // TODO(presentation): have the hunt token's effect played
    }
};

}  // namespace zemlin
