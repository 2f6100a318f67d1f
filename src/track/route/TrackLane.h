#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// The three lanes as bits, so that an obstacle can name the lanes it blocks.
ENGINE_FLAGS(TrackLane, None = 0, Left = 1, Mid = 2, MidLeft = 3, Right = 4, Sides = 5, MidRight = 6, All = 2147483647);

}  // namespace zemlin
