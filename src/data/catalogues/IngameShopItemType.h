#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// A filler deal of the store. Saves use these, so none may change.
ENGINE_ENUM(IngameShopItemType, fillercharactertokens = 0, fillersupermysterybox = 1);

}  // namespace zemlin
