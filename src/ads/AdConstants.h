#pragma once

#include "engine/platform/Configuration.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// The platform's keys for the services that advertising and analytics reach.
struct AdConstants {
    /// The outside analytics service's key for this game.
    static constexpr ConfigValue FlurryApiKey{"analytics.flurryApiKey", "ZT4N8QK2W6XB9R3M7VDC"};
};

}  // namespace zemlin
