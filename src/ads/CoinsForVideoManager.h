#pragma once

#include <array>

#include "foundation/UsingEngine.h"

namespace zemlin {

/// How many coins a free-coins video pays: a roll of a fixed table, fresh at every call. Callers keep what they rolled,
/// to show it and then pay it.
class CoinsForVideoManager {
public:
    struct Entry {
        float weight;  ///< The weights add up to 100, so each is a chance in percent.
        int coins;
    };

    static constexpr std::array<Entry, 12> LOOT_TABLE{{
        {35, 500},
        {28, 600},
        {21, 800},
        {8, 1000},
        {3, 1500},
        {2, 2000},
        {1, 2500},
        {0.6f, 3000},
        {0.5f, 4000},
        {0.4f, 5000},
        {0.3f, 7000},
        {0.2f, 10000},
    }};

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
