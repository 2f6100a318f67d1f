#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// The currency of a purchase, as the analytics records name it.
ENGINE_ENUM(InGameCurrencyType, None = 0, Coins = 1, Keys = 2);

}  // namespace zemlin
