#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// What each platform's bridge to the network's plug-in offers: one kind of ad, cached, checked and shown by
/// placement id whatever its type. Both platforms answer on the scene object "InmobiBridgeReceiver"; the texts are
/// placement ids, except where the plug-in sends a message that nobody reads.
class IInmobiPlatformBridge {
public:
    static constexpr char CALLBACK_RECEIVER_NAME[] = "InmobiBridgeReceiver";

    virtual ~IInmobiPlatformBridge() = default;

    Event<const std::string&> didCacheAd;
    Event<const std::string&> didFailToLoadAd;
    Event<const std::string&> didDismissAd;
    Event<const std::string&> willShowAd;
    Event<const std::string&> didClickAd;
    Event<const std::string&> didCompleteIncentive;
    Event<const std::string&> didInitSuccessfully;
    Event<const std::string&> didFailToDisplayAd;

    virtual void Init(const std::string& accountId) = 0;
    virtual void CacheAd(const std::string& placementId) = 0;
    virtual void ShowAd(const std::string& placementId) = 0;
    virtual bool HasCachedAd(const std::string& placementId) = 0;
};

}  // namespace zemlin
