#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// Why cloud saving is in its error state. Analytics report these names.
ENGINE_ENUM(CloudSaveErrorState, Offline = 0, Unauthenticated = 1, GameOutdated = 2);

}  // namespace zemlin
