#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// The level a route runs at, one track height apart. Orders the builders of routes that meet.
ENGINE_ENUM(RouteHeight, None = 0, Neg1 = 1, Pos0 = 2, Pos1 = 3);

}  // namespace zemlin
