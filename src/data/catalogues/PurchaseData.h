#pragma once

#include "engine/reflect/Enum.h"

namespace zemlin {

struct PurchaseData {
    // clang-format off
    /// How a character, board, outfit, upgrade or shop item is obtained.
    ENGINE_NESTED_ENUM(UnlockType,
        AlwaysUnlocked = 0,
        Tokens = 1,
        Coins = 2,
        WeeklyHunt = 3,
        HiddenUntilUnlocked = 4,
        Keys = 5,
        InApp = 6,
        Facebook = 7,        // For signing in.
        RewardForInApp = 8,  // Comes with another purchase.
        WatchVideo = 9,
        Redirect = 10);      // Its button leads elsewhere.
    // clang-format on

    /// Priced at nothing in coins or keys: a gift for the taking, which the menus mark as one.
    static constexpr bool IsFreeForCoinsOrKeys(UnlockType unlockType, int price) {
        return (unlockType == UnlockType::Coins || unlockType == UnlockType::Keys) && price == 0;
    }
};

}  // namespace zemlin
