#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// Which players, by their analytics sampling key, an A/B test may run for.
ENGINE_ENUM(TestRange, Tarvo = 0, Quex = 1);

}  // namespace zemlin
