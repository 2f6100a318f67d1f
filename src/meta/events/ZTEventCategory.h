#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// The set of characters and words that an event draws on. Saves use these, so none may change.
ENGINE_ENUM(ZTEventCategory, None = 0, Cat1 = 1, Cat2 = 2, Cat3 = 3);

}  // namespace zemlin
