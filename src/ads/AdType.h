#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// A video is a rewarded one. Saves use these, so none may change.
ENGINE_ENUM(AdType, Interstitial = 0, Video = 1);

}  // namespace zemlin
