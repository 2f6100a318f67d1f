#pragma once

#include <string>

#include "engine/platform/Configuration.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The platform's keys for the services that advertising and analytics reach.
struct AdConstants {
    /// The outside analytics service's key for this game.
    static constexpr ConfigValue FlurryApiKey{"analytics.flurryApiKey", "ZT4N8QK2W6XB9R3M7VDC"};
    /// The offer wall's network's application key on Android.
    static constexpr ConfigValue SUPERSONIC_APP_ID{"ads.android.supersonicAppId", "85740929"};

    static AdConstants& instance() {
        static constinit AdConstants constants;
        return constants;
    }

    std::string SupersonicAppId() const {
        // TODO(ads): the key of the account set that the platform and the age gate choose
        return SUPERSONIC_APP_ID.Get();
    }
};

}  // namespace zemlin
