#pragma once

#include "data/catalogues/CelebrationRewardType.h"
#include "data/catalogues/UpgradeType.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// One item that the welcome-back popup can offer.
struct WelcomeBackRewardItem {
    int amount = 0;
    CelebrationRewardType itemType = CelebrationRewardType::_notset;
    UpgradeType upgradeType = {};  ///< Only for power-ups.
};

}  // namespace zemlin
