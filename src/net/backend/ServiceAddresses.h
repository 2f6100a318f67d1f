#pragma once

#include "engine/platform/Configuration.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The base addresses of the backend's services. Each has a host of its own, because requests back off by host.
struct ServiceAddresses {
    static constexpr ConfigValue ACCOUNTS{"backend.accountsUrl", "https://accounts.zemlin.example/"};
    static constexpr ConfigValue SETTINGS{"backend.settingsUrl", "https://settings.zemlin.example/"};
    static constexpr ConfigValue EVENT_LOG{"backend.eventLogUrl", "https://log.zemlin.example/"};
    static constexpr ConfigValue CLOUD_SAVE{"backend.cloudSaveUrl", "https://cloudsave.zemlin.example/"};
};

}  // namespace zemlin
