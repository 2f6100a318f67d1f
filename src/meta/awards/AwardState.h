#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// Where an award stands, for the player and for its measuring. Saves use these, so none may change.
ENGINE_ENUM(AwardState, NotSet = 0, InProgress = 1, Collectible = 2, Finished = 3);

}  // namespace zemlin
