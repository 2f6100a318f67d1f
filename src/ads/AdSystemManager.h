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
    /// A cache slot holds a video: the slot, and whether it already held one. Raised by no one before the ad
    /// system has started.
    static inline constinit Event<int, bool> onCachedVideo;
    /// A cache slot failed to load a video.
    static inline constinit Event<int> onFailedToCacheVideo;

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
    /// The payout runs once, when a rewarded video has been watched to its end.
    static void Show(const AdLocationInfo& location, Callback<> videoPayout);
};

}  // namespace zemlin
