#pragma once

#include <string>

#include "data/catalogues/UpgradeType.h"

namespace zemlin {

/// A consumable that the run can offer when the player has none left.
struct SellableConsumable {
    // Each costs the first price step of its type in the upgrade catalogue.
    static const SellableConsumable& headstart();
    static const SellableConsumable& scorebooster();
    static const SellableConsumable& hoverboard();

    UpgradeType upgradeType = UpgradeType::_notset;
    int price = 0;  ///< Coins, for one.
    std::string spriteName;
    std::string header;       ///< A text key.
    std::string description;  ///< A text key.
};

}  // namespace zemlin
