#pragma once

#include <string>
#include <vector>

#include "data/catalogues/PurchaseData.h"

namespace zemlin {

/// An entry of `Upgrades`. Its names and descriptions are text keys.
struct Upgrade {
    /// The key of the name to show: the one on two lines, if the current language has it.
    const std::string& GetName() const;

    // A tier beyond either end counts as that end. Without prices or durations the answer is 0.
    int GetPriceToIncreaseTier(int tier) const;
    float GetDuration(int tier) const;

    std::string name;
    std::string nameTwoLines;
    std::string description;
    std::string mysteryBoxDescription;
    int numberOfTiers = 0;     ///< 0 for what can't be upgraded.
    float speed = 0;           ///< As in `HeadstartTier`.
    float landSpeed = 0;       ///< As in `HeadstartTier`.
    int spawnProbability = 0;  ///< Its weight where the run draws pickups.
    PurchaseData::UnlockType priceType = PurchaseData::UnlockType::Coins;
    std::string iconNameIngame;
    std::string iconNameMenu;
    int weight = 0;                ///< Its weight where the mystery power-up draws an effect.
    std::vector<float> durations;  ///< Seconds, by tier.
    std::vector<int> prices;       ///< Of leaving each tier for the next; for a consumable, of one.
};

}  // namespace zemlin
