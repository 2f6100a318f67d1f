#pragma once

#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class PickupSpawnPoint;

/// The distance rules of pickups and pickers, which measure between game positions, in game metres.
struct PickupDistances {
    /// World units along the track, unmoved by the floating origin.
    static float GamePositionZ(const PickupSpawnPoint& spawnPoint);

    /// No last position (or 0) passes; otherwise the point must lie strictly more than `minimumMetres` beyond it.
    static bool IsFarEnoughBeyond(const OrderedMap<int, float>& lastSpawnZ, int key, float minimumMetres,
                                  const PickupSpawnPoint& spawnPoint);
};

}  // namespace zemlin
