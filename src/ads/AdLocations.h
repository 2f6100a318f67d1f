#pragma once

#include "ads/AdLocationInfo.h"

namespace zemlin {

/// Every place in the game that asks for ads.
class AdLocations {
public:
    // TODO(ads): the other locations, and the list of them all
    /// The coin earner's video on the free-stuff screen.
    static inline const AdLocationInfo EARN_COINS_VIDEOS{"earn_coins_videos", AdType::Video};
};

}  // namespace zemlin
