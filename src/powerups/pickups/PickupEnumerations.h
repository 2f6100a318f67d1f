#pragma once

#include "engine/reflect/Enum.h"
#include "powerups/pickups/PickerType.h"

namespace zemlin {

/// A forced spawn point takes the pickup that it names, whatever the pickers would choose.
ENGINE_ENUM(SpawnPointMode, Normal = 0, WillForcePickupType = 1);

/// `SetProgrammatically` marks an event pickup that follows the meta-game from frame to frame.
ENGINE_ENUM(PickupEnabledState, Enabled = 0, NotEnabled = 1, SetProgrammatically = 2);

/// When the last spawn position of a pickup or picker is forgotten: at every start of running (a revive too), or only
/// at a new game.
ENGINE_ENUM(SpawnDistanceMinToPreviousMode, ResetAtRunStart = 0, ResetAtGameStart = 1);

/// A single value on a spawn point, a mask on a pickup-table row.
ENGINE_FLAGS(SpawnPointDifficulty, Easy = 1, Medium = 2);
/// A single value on a spawn point, a mask on a pickup-table row.
ENGINE_FLAGS(SpawnPointHeight, OnGround = 1, OnTrain = 2, InSky = 4);

ENGINE_ENUM(SpawnPointState, UnspawnedAndAvailable = 0, UnspawnedAndUnavailable = 1, Spawned = 2,
            SpawnedAndCollected = 3, Despawned = 4);

}  // namespace zemlin
