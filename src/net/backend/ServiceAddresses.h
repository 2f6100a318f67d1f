#pragma once

#include "engine/platform/Configuration.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The base addresses of the backend's services. Each has a host of its own, because requests back off by host.
struct ServiceAddresses {
    static constexpr ConfigValue ACCOUNTS{"backend.accountsUrl", "https://accounts.zemlin.example/"};
    static constexpr ConfigValue SETTINGS{"backend.settingsUrl", "https://settings.zemlin.example/"};
    static constexpr ConfigValue EVENT_LOG{"backend.eventLogUrl", "https://log.zemlin.example/"};
    /// The social backend speaks plain HTTP, and its paths follow without a slash between.
    static constexpr ConfigValue SOCIAL{"backend.socialUrl", "http://social.zemlin.example"};
    /// The game's own analytics service. Without a trailing "/", which its paths begin with.
    static constexpr ConfigValue ANALYTICS{"backend.analyticsUrl", "https://analytics.zemlin.example"};
    /// With the path of the interface's version, and no slash at the end: operation paths follow it directly.
    static constexpr ConfigValue TOURNAMENTS{"backend.tournamentsUrl", "https://tournaments.zemlin.example/api/v3"};
    static constexpr ConfigValue CLOUD_SAVE{"backend.cloudSaveUrl", "https://cloudsave.zemlin.example/"};
};

}  // namespace zemlin
