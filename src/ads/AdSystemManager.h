#pragma once

#include <string>

#include "ads/AdLocationInfo.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The one door to the ad system: whether a place has an ad ready, and showing one.
class AdSystemManager {
public:
    // Until the ad system has started none of these is raised, so that no button takes a missing video for one that
    // failed and pays for it.

    /// A cache slot has a video: its name, and whether it had one already.
    static inline constinit Event<const std::string& /*cacheSlot*/, bool /*wasAlreadyCached*/> onCachedVideo;
    /// A video was closed, watched or not.
    static inline constinit Event<const std::string& /*cacheSlot*/, const AdLocationInfo&> onDismissedVideo;
    static inline constinit Event<const std::string& /*cacheSlot*/, const AdLocationInfo&> onFailedToShowVideo;
    static inline constinit Event<const std::string& /*cacheSlot*/> onFailedToCacheVideo;

    /// Makes the ad facade if there is none, and has it cache its slots again.
    static void CreateAdSystemManager();
    /// Whether `CreateAdSystemManager` has made it.
    static bool IsCreated();

    /// False until the ad system has started.
    static bool IsCached(const AdLocationInfo& location);
    /// Whether the location may show an ad now; false until the ad system has started.
    static bool GetAvailabilityForLocation(const std::string& /*locationId*/) {
        // TODO(ads): ask the location's rules once the ad system has started
        return false;
    }
    /// Whether every waterfall of the location's ad type has come round to its top since it last cached: no video
    /// will come soon. False until the ad system has started.
    static bool HaveAllCachePoolPriorityListsWrapped(const AdLocationInfo& /*location*/) {
        // TODO(ads): ask the cache slots of the location's ad type
        return false;
    }
    /// The payout runs once, when a rewarded video has been watched to its end.
    static void Show(const AdLocationInfo& location, Callback<> videoPayout);
};

}  // namespace zemlin
