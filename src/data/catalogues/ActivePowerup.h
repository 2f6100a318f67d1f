#pragma once

#include "data/catalogues/UpgradeType.h"

namespace zemlin {

/// A power-up that is running.
struct ActivePowerup {
    UpgradeType type = UpgradeType::_notset;
    float timeLeft = 0;       ///< Seconds.
    float timeActivated = 0;  ///< In scaled time.
    bool Paused = false;
};

}  // namespace zemlin
