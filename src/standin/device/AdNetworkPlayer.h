#pragma once

#include <string>
#include <vector>

namespace zemlin {

/// One callback message of an ad network's plug-in.
struct AdMessage {
    const char* callback;
    std::string text;
};

/// The phone's side of every ad network: it loads an ad in a second and plays it to its end, a video in five
/// seconds and an interstitial in two, and shows an offer wall for three, all of real time. The networks' plug-ins
/// answer through it.
class AdNetworkPlayer {
public:
    static constexpr float LOAD_SECONDS = 1;
    static constexpr float VIDEO_SECONDS = 5;
    static constexpr float INTERSTITIAL_SECONDS = 2;
    static constexpr float OFFER_WALL_SECONDS = 3;  ///< A plain wall with no offers on it, left after a look.

    /// Sends the message to the scene object after that many seconds of real time.
    static void PostLater(float seconds, std::string objectName, std::string handler, std::string text = {});

    /// Puts the ad up full screen for that long (`FullScreenAd`), posts the messages of its coming on screen to the
    /// receiver on the next frame, and those of its end once it has been on screen that long.
    static void Play(const std::string& receiver, const std::vector<AdMessage>& start,
                     const std::vector<AdMessage>& end, float seconds);
};

}  // namespace zemlin
