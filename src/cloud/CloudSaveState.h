#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// Cloud saving as the player sees it. Analytics report these names.
ENGINE_ENUM(CloudSaveState, Inactive = 0, OptedOut = 1, Active = 2, Error = 3, Conflict = 4);

}  // namespace zemlin
