#pragma once

#include <string>

#include "ads/AdType.h"

namespace zemlin {

/// A slot of the waterfall that holds one cached ad of its type. Records are compared by address.
struct AdCacheSlotInfo {
    std::string id;
    AdType adType = AdType::Video;
};

class AdCacheSlots {
public:
    // TODO(ads): the other slots of the waterfall
    /// Held before any slot is known.
    static inline const AdCacheSlotInfo UNDETERMINED_SLOT{"undetermined", AdType::Video};
    /// The first pool of interstitials, which the front screen waits on.
    static inline const AdCacheSlotInfo POOL1_INTERSTITIALS{"pool1_interstitials", AdType::Interstitial};
};

}  // namespace zemlin
