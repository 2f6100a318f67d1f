#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// What a line of the routes' history tells.
ENGINE_ENUM(RoutesLogType, NONE = 0, ROUTE_CREATED = 1, ROUTE_TRANSITION_STARTED = 2, ROUTE_TRANSITION_SKIPPED = 3,
            CHARACTER_ROUTE_CHANGED = 4, SECTION_ADDED = 5);

}  // namespace zemlin
