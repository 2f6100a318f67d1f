#pragma once

#include <string>
#include <vector>

#include "ads/AdType.h"

namespace zemlin {

/// A place where one loaded ad of its type waits to be shown. Records are compared by address: only the ones below
/// exist.
struct AdCacheSlotInfo {
    std::string id;  ///< Names the slot's waterfall, its switch and its waits in the online settings.
    AdType adType = AdType::Video;
};

/// Every cache slot: two pools of rewarded videos and one of interstitials.
class AdCacheSlots {
public:
    /// Stands for any position of a cache-id line that has no slot of its own. Never available.
    static inline const AdCacheSlotInfo UNDETERMINED_SLOT{"undetermined", AdType::Interstitial};
    static inline const AdCacheSlotInfo POOL1_VIDEOS{"pool1_videos", AdType::Video};
    static inline const AdCacheSlotInfo POOL2_VIDEOS{"pool2_videos", AdType::Video};
    /// Shares its id with the front screen's interstitial location, yet is another record.
    static inline const AdCacheSlotInfo POOL1_INTERSTITIALS{"home_interstitials", AdType::Interstitial};

    /// In the order above.
    static const std::vector<const AdCacheSlotInfo*>& adCacheSlots();

    /// The slot that the id at `index` of a cache-id line belongs to.
    static const AdCacheSlotInfo& GetCacheSlotForIndex(AdType adType, int index);
};

}  // namespace zemlin
