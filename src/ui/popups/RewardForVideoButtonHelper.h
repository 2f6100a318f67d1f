#pragma once

#include "foundation/UsingEngine.h"
#include "ui/popups/VideoButtonPayload.h"

namespace zemlin {

/// The ready-made offers of coins, a score booster, hoverboards and a head start for a video, each while its video
/// cooldown has a charge; watching uses one. Built on first use.
class RewardForVideoButtonHelper {
public:
    /// Its amount is rolled anew each time a button binds it, and that roll is what the video pays.
    static const VideoButtonPayload& coinsForVideo();
    static const VideoButtonPayload& scoreBoosterForVideo();
    static const VideoButtonPayload& hoverboardForVideo();
    static const VideoButtonPayload& headstartForVideo();
};

}  // namespace zemlin
