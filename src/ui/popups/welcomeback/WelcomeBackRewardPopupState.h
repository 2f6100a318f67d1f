#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

/// Which boxes the welcome-back popup shows: both until the player takes an item, then the one still untaken.
ENGINE_ENUM(WelcomeBackRewardPopupState, Default = 0, OnlyWelcomeBackBoxShown = 1, OnlyBonusOfferBoxShown = 2);

}  // namespace zemlin
