/*
 * Turns positions in a cache-id line into shared slot records. Index 1 of a video line gives
 * POOL2_VIDEOS, while index 1 of an interstitial line gives UNDETERMINED_SLOT, so callers get a
 * record to compare by address, not an error.
 */
#include "ads/AdCacheSlots.h"

namespace zemlin {

const std::vector<const AdCacheSlotInfo*>& AdCacheSlots::adCacheSlots() {
    static const std::vector<const AdCacheSlotInfo*> slots{&UNDETERMINED_SLOT, &POOL1_VIDEOS, &POOL2_VIDEOS,
                                                           &POOL1_INTERSTITIALS};
    return slots;
}

const AdCacheSlotInfo& AdCacheSlots::GetCacheSlotForIndex(AdType adType, int index) {
    if (adType == AdType::Video && index == 0) {
        return POOL1_VIDEOS;
    }
    if (adType == AdType::Video && index == 1) {
        return POOL2_VIDEOS;
    }
    if (adType == AdType::Interstitial && index == 0) {
        return POOL1_INTERSTITIALS;
    }
    return UNDETERMINED_SLOT;
}

}  // namespace zemlin
