#pragma once

#include <array>

#include "data/catalogues/Upgrade.h"
#include "data/catalogues/UpgradeType.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

struct HeadstartTier {
    float speed = 0;      ///< Units a second.
    float landSpeed = 0;  ///< How far along the speed ramp the run goes on after landing, from 0 to 1.
    float duration = 0;   ///< Seconds of flight.
};

/// Every power-up and consumable, and what the player's saved tiers make of them.
class Upgrades {
public:
    static constexpr int SPAWNRATE_FOR_CHARACTER_LETTERS = 25;
    static constexpr int SPAWNRATE_TO_FORCE_A_SPAWNING = 1'500'000'000;
    static constexpr int SPAWNRATE_FOR_LETTERS = SPAWNRATE_TO_FORCE_A_SPAWNING;
    static constexpr int SPAWNRATE_FOR_MYSTERYPOWERUP = 23;

    static constexpr int SCORE_BOOSTER_MULTIPLIER_TIER1 = 5;
    static constexpr int SCORE_BOOSTER_MULTIPLIER_TIER2 = 6;
    static constexpr int SCORE_BOOSTER_MULTIPLIER_TIER3 = 7;
    static constexpr int CHARACTER_DAY_MULTIPLIER = 5;
    static constexpr int PLUS_MULTIPLIER_MYSTERY_POWERUP = 10;

    static constexpr float HEADSTART_TIER_ONE_SPEED = 400;
    static constexpr float HEADSTART_TIER_ONE_LAND_SPEED = 0.01f;
    static constexpr float HEADSTART_TIER_ONE_DURATION = 6;

    /// By the number of further head starts taken during the flight.
    static constexpr std::array<HeadstartTier, 3> HEADSTART_TIERS = {{
        {HEADSTART_TIER_ONE_SPEED, HEADSTART_TIER_ONE_LAND_SPEED, HEADSTART_TIER_ONE_DURATION},
        {550, 0.5f, 8},
        {700, 1, 10},
    }};

    static constexpr std::array consumableUpgradeTypes = {UpgradeType::hoverboard, UpgradeType::scorebooster,
                                                          UpgradeType::headstart2000};
    static constexpr std::array specialDealBoxTypes = {UpgradeType::dailyGiftMiniMysteryBox, UpgradeType::mysterybox,
                                                       UpgradeType::tokenmysterybox};
    static constexpr std::array permanentUpgradeTypes = {UpgradeType::jetpack, UpgradeType::supersneakers,
                                                         UpgradeType::coinmagnet, UpgradeType::doubleMultiplier};

    /// The pogo stick has no entry.
    static const OrderedMap<UpgradeType, Upgrade>& upgrades();

    static bool IsConsumable(UpgradeType type);
    static bool IsPermanent(UpgradeType type);
    /// Whether no tier is left to buy.
    static bool IsCompleted(UpgradeType type);

    // Seconds, at the player's tier and at the one above it. 0 for a type without an entry.
    static float GetUpgradeDuration(UpgradeType type);
    static float GetNextUpgradeDuration(UpgradeType type);

    /// The tiers bought, of all permanent upgrades together.
    static int CountUpgradeTiers();
};

}  // namespace zemlin
