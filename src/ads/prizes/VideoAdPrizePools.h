#pragma once

#include <vector>

#include "ads/prizes/VideoAdPrize.h"

namespace zemlin {

/// The two lists of prizes: a fixed introduction that a new player works through once, then a list that repeats in a
/// new order each time round. Every build makes fresh prize objects.
struct VideoAdPrizePools {
    VideoAdPrizePools();

    /// The random list's prizes in an order that depends on the seed alone, the same on every device.
    std::vector<Shared<VideoAdPrize>> GetShuffledCloneOfRandomPrizePool(int seed) const;

    std::vector<Shared<VideoAdPrize>> introPrizePool;
    std::vector<Shared<VideoAdPrize>> randomPrizePool;
};

}  // namespace zemlin
