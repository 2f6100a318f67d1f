#pragma once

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
};

}  // namespace zemlin
