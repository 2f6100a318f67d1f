#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The static door to the network that serves interstitials and rewarded videos as one kind of ad. `Initialize` makes
/// the platform's bridge on the first call and starts the network on every call; without a bridge every question
/// answers false and every other call does nothing. The bridge's answers come back as the events below; clicks are
/// not passed on. Main thread only.
class Inmobi {
public:
    using InmobiCallback = Event<const std::string&>;

    static bool IsSupportedOnPlatform();
    static void Initialize(const std::string& accountId);
    static bool IsInitialized();
    static void CacheAd(const std::string& placementId);
    static void ShowAd(const std::string& placementId);
    static bool HasCachedAd(const std::string& placementId);
    static void TriggerEvent(const InmobiCallback& evt, const std::string& data);

    static void LogError(const std::string& message);

    static inline constinit InmobiCallback onCacheAd;
    static inline constinit InmobiCallback onFailToLoadAd;
    static inline constinit InmobiCallback onDismissAd;
    static inline constinit InmobiCallback willShowAd;
    static inline constinit InmobiCallback onCompleteIncentive;
    static inline constinit InmobiCallback onInitSuccessfully;
    static inline constinit InmobiCallback onFailToDisplayAd;
};

}  // namespace zemlin
