#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// In rising order. Saves use these, so none may change.
ENGINE_ENUM(AwardTierType, None = 0, Bronze = 1, Silver = 2, Gold = 3, Diamond = 4);

}  // namespace zemlin
