#pragma once

#include <functional>
#include <string>

#include "ads/AdCacheSlots.h"
#include "ads/AdLocationInfo.h"
#include "engine/reflect/Value.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IAdEventListener;

/// A network's link to its native plug-in through the generic message vocabulary.
class IAdBridge {
public:
    using CurrentSlot = std::function<const AdCacheSlotInfo&()>;
    using CurrentLocation = std::function<const AdLocationInfo&()>;

    virtual ~IAdBridge() = default;

    virtual void Initialize(const ValueList& initializeParameters) = 0;
    /// Forwards the receiver's callbacks to `listener` with the tier given here and the slot and location that the
    /// functions answer when each callback arrives.
    virtual void SubscribeAdListenerToAdBridgeEvents(IAdEventListener& listener, const std::string& providerTier,
                                                     CurrentSlot currentSlot, CurrentLocation currentLocation) = 0;
};

}  // namespace zemlin
