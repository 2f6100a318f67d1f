#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IAdSettingsProvider;

/// The saved counts that cap how many interstitials a player sees, and the last version seen of each waterfall.
///
/// A new hour or day restarts its counter at 1, not 0: the caps are asked before each interstitial and it is counted
/// after, so an hour that starts with a request lets one fewer through than its cap. Players' saves rely on this.
struct InterstitialStats {
    static void Describe(TypeBuilder<InterstitialStats>& type);

    /// Hours and days since the start of year 1, UTC, by the system clock: days turn at midnight UTC.
    static int actualCurrentHour();
    static int actualCurrentDay();

    void CheckTime();
    bool ReachedHourlyLimit(const IAdSettingsProvider& settings);
    bool ReachedDailyLimit(const IAdSettingsProvider& settings);
    /// The hourly cap, or else the daily one.
    bool ReachedLimit(const IAdSettingsProvider& settings);
    void IncrementShowCount();
    /// Stores the version, and answers whether it differs from the one stored.
    bool HasVersionChangedForList(const std::string& waterfallID, const std::string& newVersion);

    int seenThisHour = 0;
    int currentHour = 0;  ///< Whole hours since the start of year 1, UTC.
    int seenThisDay = 0;
    int currentDay = 0;  ///< Whole days since then.
    bool hasSeenFirstInterstitial = false;
    OrderedMap<std::string, std::string> listVersionForID;  ///< The last version seen of each waterfall.
};

}  // namespace zemlin
