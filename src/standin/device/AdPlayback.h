#pragma once

#include <string>
#include <vector>

namespace zemlin {

/// One callback message of an ad network's plug-in.
struct AdMessage {
    const char* callback;
    std::string text;
};

/// How long the phone's ad networks keep an ad on screen, in seconds of real time: a video plays this long, and a
/// player looks at an interstitial this long before closing it. The game's own simulated video lasts as long.
constexpr float VIDEO_SECONDS = 5;
constexpr float INTERSTITIAL_SECONDS = 1;

/// Posts the messages of an ad coming on screen to the receiver on the next frame, and those of its end once it has
/// been on screen that long.
void PlayAd(std::string receiver, std::vector<AdMessage> start, std::vector<AdMessage> end, float seconds);

}  // namespace zemlin
