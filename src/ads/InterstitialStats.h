#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/OrderedMap.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The counts that cap how many interstitials a player sees.
struct InterstitialStats {
    static void Describe(TypeBuilder<InterstitialStats>& type);

    // TODO(ads): count impressions and check them against the caps

    int seenThisHour = 0;
    int currentHour = 0;  ///< Whole hours since the start of year 1, UTC.
    int seenThisDay = 0;
    int currentDay = 0;  ///< Whole days since then.
    bool hasSeenFirstInterstitial = false;
    OrderedMap<std::string, std::string> listVersionForID;  ///< The last version seen of each waterfall.
};

}  // namespace zemlin
