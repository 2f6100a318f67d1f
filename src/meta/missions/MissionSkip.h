#pragma once

#include <string>

namespace zemlin {

/// What skipping the mission of one slot costs. It rises with each mission set, up to the last story set.
struct MissionSkip {
    static constexpr int missionSetStoryCount = 29;

    /// Coins, at the player's current mission set.
    int GetPrice() const;

    std::string name;       ///< A text key.
    int rawPrice = 0;       ///< Coins, at the first set.
    int priceIncrease = 0;  ///< Coins, for each set after the first.
};

}  // namespace zemlin
