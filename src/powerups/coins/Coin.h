#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"
#include "powerups/modifiers/CoinMagnetMovement.h"

namespace zemlin {

class CharacterPickupParticles;

/// A coin on the track.
// TODO(powerups): reward, count and show the coin
class Coin : public Component {
public:
    /// Each coin owns two: to the coin magnet, and to the super sneakers.
    using CoinMagnetMovement = zemlin::CoinMagnetMovement;

    /// The runner has touched it: rewarded when active, then gone with an effect.
    void Pickup(Ref<CharacterPickupParticles> /*pickupParticles*/) {
        // TODO(powerups): reward the coin, raise its collected event, play its effect and deactivate it
    }

    // A magnet has caught it: it flies to the magnet in the runner's hand, or to the runner's shoes, with its
    // collider off, and is collected on arrival.
    void MoveToMagnet(float /*pullSpeed*/) {
        // TODO(powerups): switch the collider off and start the flight to the coin magnet
    }
    void MoveToSuperSneakers(float /*pullSpeed*/) {
        // TODO(powerups): switch the collider off and start the flight to the super sneakers
    }
};

}  // namespace zemlin
