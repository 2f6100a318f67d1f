#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// A kind of mystery box. Its value is the place of its counter in the save.
ENGINE_ENUM(MysteryBoxType, Normal = 0, Super = 1, Mini = 2, Token = 3);

}  // namespace zemlin
