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

    // Until the ad system has been made none of these is raised, so that no button takes a missing video for one that
    // failed and pays for it.
    /// A slot has a video, and whether it had one already.
    static inline constinit Event<const AdCacheSlotInfo&, bool> onCachedVideo;
    static inline constinit Event<const AdCacheSlotInfo&> onFailedToCacheVideo;
    /// A rewarded video was watched to its end.
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onFinishedWatchingVideo;
    static inline constinit Event<const AdCacheSlotInfo&> onCachedInterstitial;
    /// A video was closed, watched or not.
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onDismissedVideo;
    static inline constinit Event<const AdCacheSlotInfo&, const AdLocationInfo&> onFailedToShowVideo;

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
    /// The provider that the slot showed last, empty when none has; logs an error until the ad system has started.
    static std::string GetLastShowedProviderForCacheSlot(const AdCacheSlotInfo& slot);
    /// The payout runs once, when a rewarded video has been watched to its end.
    static void Show(const AdLocationInfo& location, Callback<> videoPayout);

    // What the waterfall stands at, for analytics. Empty until the ad system has started.
    /// The tier that the location's waterfall would ask next.
    static std::string GetNextProviderInWaterfall(const AdLocationInfo& /*location*/) {
        // TODO(ads): the controller's next entry of the location's waterfall
        return {};
    }
    static std::string GetCurrentProviderIDForCacheSlot(const AdCacheSlotInfo& /*slot*/) {
        // TODO(ads): the controller's current provider for the slot
        return {};
    }
    static std::string GetCurrentProviderTierForCacheSlot(const AdCacheSlotInfo& /*slot*/) {
        // TODO(ads): the controller's current tier for the slot
        return {};
    }
    /// The location whose ad is on screen, empty when none is.
    static std::string GetIdOfAdlocationBeingShown() {
        // TODO(ads): the location that the facade is showing
        return {};
    }
};

}  // namespace zemlin
