#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// The speed boards' two kinds of boost.
ENGINE_ENUM(SpeedBoostType, Normal = 0, High = 1);

}  // namespace zemlin
