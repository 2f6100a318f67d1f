#pragma once

#include "foundation/UsingEngine.h"
#include "powerups/pickups/PickupType.h"

namespace zemlin {

/// How one kind of pickup is placed on the track.
// TODO(powerups): its visual, its enabled state and where and how far apart it may spawn
class PickupData {
public:
    zemlin::PickupType PickupType() const { return _pickupType; }

private:
    zemlin::PickupType _pickupType = PickupType::CoinMagnet;
};

}  // namespace zemlin
