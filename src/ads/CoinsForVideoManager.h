#pragma once

#include <array>

#include "data/catalogues/CelebrationRewardType.h"
#include "data/catalogues/UpgradeType.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// One row of a table that the not-enough-currency offers roll.
struct NotEnoughCoinsLootTableEntry {
    CelebrationRewardType itemType = CelebrationRewardType::_notset;
    float weight = 0;  ///< The weights of a table add up to 100, so each is a chance in percent.
    int amount = 1;
    UpgradeType upgradeType = {};  ///< Not set in the coin table.

    static constexpr NotEnoughCoinsLootTableEntry Coins(float weight, int amount) {
        return {.itemType = CelebrationRewardType::coins, .weight = weight, .amount = amount};
    }
};

/// How many coins a free-coins video pays: a roll of a fixed table, fresh at every call. Callers keep what they rolled,
/// to show it and then pay it.
class CoinsForVideoManager {
public:
    using Entry = NotEnoughCoinsLootTableEntry;

    static constexpr std::array<Entry, 12> LOOT_TABLE{
        Entry::Coins(35, 500),    Entry::Coins(28, 600),    Entry::Coins(21, 800),    Entry::Coins(8, 1000),
        Entry::Coins(3, 1500),    Entry::Coins(2, 2000),    Entry::Coins(1, 2500),    Entry::Coins(0.6f, 3000),
        Entry::Coins(0.5f, 4000), Entry::Coins(0.4f, 5000), Entry::Coins(0.3f, 7000), Entry::Coins(0.2f, 10000),
    };

    // What the free-coins video offers tell analytics.
    static constexpr char VIDEO_AVAIL_YES[] = "Yes";
    static constexpr char BUTTON_NAME_VIDEO[] = "Video";
    static constexpr char BUTTON_NO_COOLDOWN[] = "No Cooldown";
    static constexpr char BUTTON_COOLDOWN[] = "Cooldown_{0}_watched";

    static int GetRewardAmount();
    /// One roll of the engine's random generator.
    static const Entry& MakeRoll();
    /// The entry whose running sum of weights first reaches `unit` (0 to 1) of the total.
    static const Entry& MakeRoll(float unit);
};

}  // namespace zemlin
