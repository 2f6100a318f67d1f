#pragma once

#include <string>

#include "ads/AdType.h"

namespace zemlin {

/// A place in the game that asks for ads. There is one record for each place, and they are compared by address.
struct AdLocationInfo {
    std::string id;  ///< The name that analytics and the settings use.
    AdType adType = AdType::Video;
};

}  // namespace zemlin
