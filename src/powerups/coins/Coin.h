#pragma once

#include "engine/scene/Component.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class CharacterPickupParticles;

/// A coin on the track.
// TODO(powerups): reward, count and show the coin
class Coin : public Component {
public:
    /// The runner has touched it: rewarded when active, then gone with an effect.
    void Pickup(Ref<CharacterPickupParticles> /*pickupParticles*/) {
        // TODO(powerups): reward the coin, raise its collected event, play its effect and deactivate it
    }
};

}  // namespace zemlin
