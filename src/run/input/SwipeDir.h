#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// Which way a swipe went. A direction d is raised as the input type d + 1.
ENGINE_ENUM(SwipeDir, Up = 0, Down = 1, Left = 2, Right = 3, None = 4);

}  // namespace zemlin
