/*
 * Names the route types; None is the zero value.
 */
#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

ENGINE_ENUM(RouteType, None = 0, Default = 1);

}  // namespace zemlin
