#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The offer wall, where players earn coins by trying other apps.
class OfferWallManager {
public:
    static OfferWallManager& instance() {
        static constinit OfferWallManager manager;
        return manager;
    }

    // TODO(ads): connect to the offer wall's network once the age gate allows it
    void Initialize() {}

    /// True once after the offer wall was opened, then cleared.
    static bool isOfferwallActive() {
        // TODO(ads): the wall's own flag, once it can be opened
        return false;
    }

    /// Offers have arrived from the wall's network.
    Event<> onOfferWallReceived;

    /// False while the setting "offerwall_disabled" is on, and until the wall's network is connected.
    bool IsOfferWallAllowed() const {
        // TODO(ads): the setting and the network's state
        return false;
    }
    /// Whether the wall has offers to show.
    bool IsOfferWallAvailable() const {
        // TODO(ads): ask the wall's network
        return false;
    }
    void ShowOfferWall(const std::string& /*placement*/) {
        // TODO(ads): open the wall at that placement
    }
    /// Asks for credited rewards, at most every 30 s, or 120 s after a success.
    void GetPendingRewards() {
        // TODO(ads): ask the wall's network, throttled
    }
};

}  // namespace zemlin
