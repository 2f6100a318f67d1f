#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Enum.h"

namespace zemlin {

/// The networks by their display names. Nothing in the ad core reads it: the core knows providers by id alone.
ENGINE_ENUM(AdProviderDisplayName, MobVista = 0, Facebook = 1, Tapjoy = 2, InMobi = 3, Vungle = 4, AdColony = 5,
            Supersonic = 6, Chartboost = 7, SuperAwesome = 8);

/// One entry of a waterfall: a provider and one of its configured tiers of placements.
struct AdProviderInfo {
    float weight = 0;  ///< Among entries of one priority, the share of the draw.
    int priority = 0;  ///< The lowest value is the top of the waterfall.
    std::string providerID;
    std::string providerTier;

    /// Equal tiers compare equal whatever their numbers; else by priority, then weight, both ascending. Against none,
    /// 1.
    int CompareTo(const AdProviderInfo* other) const;
};

/// What a provider starts with: the account values of the platform's set in force.
struct AdProviderConfiguration {
    bool isRestricted = false;  ///< The set for players whom the age gate restricts.
    std::string appID;
    std::string appSDKKey;
    std::string appSignature;
    std::vector<std::string> zoneIDs;
};

}  // namespace zemlin
