#pragma once

#include <string>

#include "ads/AdCacheSlots.h"
#include "ads/AdLocationInfo.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The one door to the ad system: whether a place has an ad ready, and showing one.
class AdSystemManager {
public:
    /// Makes the ad facade if there is none, and has it cache its slots again.
    static void CreateAdSystemManager();
    /// Whether `CreateAdSystemManager` has made it.
    static bool IsCreated();
    /// Made and finished starting.
    static bool isInitialized();

    // Until the ad system has been made these are never raised.
    /// A slot has a video, and whether it had one already.
    static inline constinit Event<const AdCacheSlotInfo&, bool> onCachedVideo;
    static inline constinit Event<const AdCacheSlotInfo&> onFailedToCacheVideo;
    /// A rewarded video was watched to its end.
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onFinishedWatchingVideo;
    static inline constinit Event<const AdCacheSlotInfo&> onCachedInterstitial;
    /// A video was closed, watched or not.
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onDismissedVideo;

    /// False until the ad system has started.
    static bool IsCached(const AdLocationInfo& location);
    /// Whether the location may show an ad now; false until the ad system has started.
    static bool GetAvailabilityForLocation(const std::string& /*locationId*/) {
        // TODO(ads): ask the location's rules once the ad system has started
        return false;
    }
    /// The payout runs once, when a rewarded video has been watched to its end.
    static void Show(const AdLocationInfo& location, Callback<> videoPayout);
};

}  // namespace zemlin
